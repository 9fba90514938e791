#pragma once
// The Lua scripts the relays of a fleet run in their shared Redis. Each runs atomically in the
// server, so two relays pairing at the same moment can never take the same waiting player or
// spend the same ticket. Every key starts with the fleet's prefix (ARGV[1]):
//   PREFIX relay:ADDRESS   hash {free, load} of a live relay, expiring unless refreshed
//   PREFIX relays          sorted set of relay addresses by load (stale members skipped, removed)
//   PREFIX queue           list of waiting players, "HOME|CLIENT|NATION|NAME" in arrival order
//   PREFIX match           the fleet's match counter
//   PREFIX ticket:HEX      "RELAY|MATCH|SEAT|OPPONENT NATION|OPPONENT NAME", short-lived, used once
//   PREFIX assign:HOME     list of "CLIENT|RELAY|HEX" for the players waiting on relay HOME
// Names and nations never hold '|' (the protocol refuses it), so the fields split safely.

namespace relay::fleet_scripts {

// ARGV: prefix, address, free capacity, load, record lifetime in seconds.
inline constexpr const char* kRegister = R"lua(
local key = ARGV[1] .. 'relay:' .. ARGV[2]
redis.call('HSET', key, 'free', ARGV[3], 'load', ARGV[4])
redis.call('EXPIRE', key, ARGV[5])
redis.call('ZADD', ARGV[1] .. 'relays', ARGV[4], ARGV[2])
return 1
)lua";

// ARGV: prefix, entry to queue (empty: none), ticket for the first seat, ticket for the second,
// ticket lifetime in seconds, assignment list lifetime in seconds. Pairs the first two waiting
// players whose relay is alive (entries of dead relays are dropped) onto the least loaded live
// relay with room for a match. Returns 1 when it paired two, else 0.
inline constexpr const char* kPair = R"lua(
local prefix = ARGV[1]
local queue = prefix .. 'queue'
if ARGV[2] ~= '' then redis.call('RPUSH', queue, ARGV[2]) end
local function live(relay) return redis.call('EXISTS', prefix .. 'relay:' .. relay) == 1 end
local chosen
for _, relay in ipairs(redis.call('ZRANGE', prefix .. 'relays', 0, -1)) do
  if live(relay) then
    if tonumber(redis.call('HGET', prefix .. 'relay:' .. relay, 'free') or '0') >= 2 then
      chosen = relay
      break
    end
  else
    redis.call('ZREM', prefix .. 'relays', relay)
  end
end
if not chosen then return 0 end
local pair = {}
while #pair < 2 do
  local item = redis.call('LINDEX', queue, #pair)
  if not item then return 0 end
  local home, client, nation, name = string.match(item, '^([^|]+)|([^|]+)|([^|]+)|(.+)$')
  if home and live(home) then
    pair[#pair + 1] = {home = home, client = client, nation = nation, name = name}
  else
    redis.call('LREM', queue, 1, item)
  end
end
redis.call('LTRIM', queue, 2, -1)
local match = redis.call('INCR', prefix .. 'match')
local tickets = {ARGV[3], ARGV[4]}
for seat = 1, 2 do
  local own, other = pair[seat], pair[3 - seat]
  redis.call('SET', prefix .. 'ticket:' .. tickets[seat],
             chosen .. '|' .. match .. '|' .. (seat - 1) .. '|' .. other.nation .. '|' .. other.name, 'EX', ARGV[5])
  local assign = prefix .. 'assign:' .. own.home
  redis.call('RPUSH', assign, own.client .. '|' .. chosen .. '|' .. tickets[seat])
  redis.call('EXPIRE', assign, ARGV[6])
end
redis.call('ZINCRBY', prefix .. 'relays', 2, chosen)
redis.call('HINCRBY', prefix .. 'relay:' .. chosen, 'free', -2)
return 1
)lua";

// ARGV: prefix, ticket, the presenting relay's address. Returns {1, "MATCH|SEAT|NATION|NAME"}
// and spends the ticket, or {0, reason} and leaves it as it was.
inline constexpr const char* kClaim = R"lua(
local key = ARGV[1] .. 'ticket:' .. ARGV[2]
local record = redis.call('GET', key)
if not record then return {0, 'unknown or used ticket'} end
local relay = ARGV[3] .. '|'
if string.sub(record, 1, #relay) ~= relay then return {0, 'ticket of another relay'} end
redis.call('DEL', key)
return {1, string.sub(record, #relay + 1)}
)lua";

// ARGV: prefix, entries. Puts back each waiting player a restarted server no longer lists.
inline constexpr const char* kRequeue = R"lua(
local queue = ARGV[1] .. 'queue'
for i = 2, #ARGV do
  if not redis.call('LPOS', queue, ARGV[i]) then redis.call('RPUSH', queue, ARGV[i]) end
end
return 1
)lua";

}  // namespace relay::fleet_scripts
