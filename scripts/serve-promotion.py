#!/usr/bin/env python3
"""Serves the generated sample cross-promotion set on loopback, so the more-games scene can be seen.

    scripts/serve-promotion.py [--port N] [--folder DIR]

Serves DIR (default: build/assets/promotion-sample) on 127.0.0.1 (port 0, the default, lets the
system pick a free one) and prints the --promo-url to start the game with. The configuration
"more.json" is served with its placeholder replaced by this server's address. Ctrl-C stops it.
"""
import argparse
import functools
import http.server
import pathlib

PLACEHOLDER = b"@BASE_URL@"
DOCUMENT = "/more.json"


class SampleHandler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path != DOCUMENT:
            return super().do_GET()
        body = (pathlib.Path(self.directory) / DOCUMENT.lstrip("/")).read_bytes()
        body = body.replace(PLACEHOLDER, self.server.base_url.encode())
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--folder", default=str(root / "build/assets/promotion-sample"))
    args = parser.parse_args()
    folder = pathlib.Path(args.folder)
    if not (folder / DOCUMENT.lstrip("/")).is_file():
        parser.error(f"no sample set in {folder} (build first: scripts/build.sh)")
    handler = functools.partial(SampleHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.base_url = f"http://127.0.0.1:{server.server_address[1]}"
    print(f"serving {folder} at {server.base_url}", flush=True)
    print(f"start the game with: build/app/tandrelle --promo-url {server.base_url}{DOCUMENT}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
