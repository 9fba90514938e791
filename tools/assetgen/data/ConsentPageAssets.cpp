// "GdprServer/aosdesc.html": the consent information page that "learn more" opens, shipped with
// the game so that it shows without a consent server, in every language of the game.

#include "tools/assetgen/Output.h"
#include "tools/assetgen/data/DataAssets.h"
#include "tools/assetgen/data/words/ConsentWords.h"

namespace assetgen {
namespace {

// The page's head; every other language's section comes before the English one, which shows
// unless the address names another language ("aosdesc.html#de").
constexpr const char* kPageHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tandrelle: privacy and advertising</title>
<style>
  body { font-family: sans-serif; max-width: 42em; margin: 0 auto; padding: 1.5em; line-height: 1.5;
         color: #2e284e; background: #f7f5ff; }
  h1 { color: #3c2882; font-size: 1.6em; }
  h2 { color: #3c2882; font-size: 1.15em; margin-top: 1.6em; }
  footer { margin-top: 2.5em; font-size: 0.9em; color: #6b6590; }
  .language { display: none; }
  .language:target { display: block; }
  .language:target ~ #en { display: none; }
</style>
</head>
<body>
)";

// Unlike the generated sections, this one lacks the "language" class, so the style sheet leaves it
// visible by default. Its id must stay "en", because the rule that hides it when another language
// is targeted selects it by that id. The literal also closes the body and html elements opened in
// kPageHead, so nothing may be appended after it.
constexpr const char* kEnglishSection = R"(<section id="en" lang="en">
<h1>Privacy and advertising in Tandrelle</h1>
<p>Tandrelle is a free game paid for by advertising. Players in the European Union, the European
Economic Area and the United Kingdom can only play it with their consent. This page explains what
the game keeps, what it shares and with whom, and what happens when you refuse or withdraw your
consent.</p>

<h2>What the game keeps</h2>
<p>The game has no accounts. It keeps your progress (stages, stars, scores, rubies, items and
settings) in files on your device, together with a random identifier that the game creates on
your device. Deleting the game deletes these files.</p>

<h2>What the game shares, and with whom</h2>
<p>Only once you have given your consent:</p>
<ul>
<li>our advertising partners receive your device's advertising identifier, to show you ads, to
measure how ads perform and to limit how often you see the same ad;</li>
<li>the game's random device identifier is handed to the host application of your platform;</li>
<li>if you sign in to the game services of your platform, they keep your leaderboard scores,
achievements and cloud saves under their own privacy policy;</li>
<li>in versus play your nickname, your country and the number of blocks left go to your
opponent;</li>
<li>the list of the maker's other games is fetched from our promotion server, and your device's
country decides which games it shows.</li>
</ul>
<p>Before you agree, and after you withdraw, the game loads and shows no ads, hands out no
identifier and fetches nothing from the promotion server. The game cannot be played without
consent: closing or refusing the consent question ends it.</p>

<h2>Your choice</h2>
<p>You can review your choice at any time from the Privacy button in the game's options menu. If
you withdraw your consent, the game ends at once, nothing more is shared, and it asks you again at
its next start. You can also reset your advertising identifier in your device's settings.</p>

<h2>Your rights</h2>
<p>You may ask to see, correct or delete the information held about you, and you may complain to
your data protection authority. Contact us through the help button in the game's options
menu.</p>

<footer>Vantorel, maker of Tandrelle. This notice applies from 2 January 2027.</footer>
</section>
</body>
</html>
)";

// A short section in one language: what the consent popup says, and what withdrawing does.
std::string languageSection(const ConsentWords& words) {
    // The code serves as both the fragment id and the lang attribute: "de" gives id="de"
    // lang="de", which "aosdesc.html#de" then selects. The "language" class keeps the section
    // hidden until it is the target. The texts go in without escaping, so a literal "&" or "<" in
    // them has to be written as an HTML entity already. Starting from a std::string makes each
    // following + a string concatenation.
    return std::string("<section class=\"language\" id=\"") + words.code + "\" lang=\"" + words.code + "\">\n<h1>" +
           words.consentTitle + "</h1>\n<p>" + words.consentText + "</p>\n<h2>" + words.noticeTitle + "</h2>\n<p>" +
           words.noticeText + "</p>\n</section>\n";
}

std::string consentPage() {
    std::string page = kPageHead;
    // English is skipped because kEnglishSection already supplies the id "en"; a second element
    // with that id would make the target ambiguous. Wrapping the code in std::string compares its
    // characters, not a pointer.
    for (const ConsentWords& words : consentWords())
        if (std::string(words.code) != "en") page += languageSection(words);
    // English has to come last: the "~" in ".language:target ~ #en" matches only later siblings,
    // so a language section placed after it could be shown but would not hide the English text.
    return page + kEnglishSection;
}

}  // namespace

bool writeConsentPage(const std::string& outDir) {
    // The whole page is built in memory first, and the result of the single write is the
    // function's result.
    return writeTextFile(joinPath(outDir, "GdprServer/aosdesc.html"), consentPage());
}

}  // namespace assetgen
