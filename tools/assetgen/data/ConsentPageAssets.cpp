// "GdprServer/aosdesc.html": the consent information page that "learn more" opens, shipped with
// the game so that it shows without a consent server.

#include "tools/assetgen/Output.h"
#include "tools/assetgen/data/DataAssets.h"

namespace assetgen {
namespace {

// The page is one raw string literal, so quotes and line breaks stand in it as they are, but a
// closing parenthesis directly followed by a double quote would end it early. The doctype follows
// the opening delimiter at once, so no blank line comes before it in the file. Styles are inline
// and nothing is loaded from elsewhere, which lets the page display without a network; keep it
// that way when adding to it. The text also describes how the game behaves, such as where the
// consent button is and what happens on withdrawal, so it has to change along with that behaviour.
constexpr const char* kConsentPage = R"(<!DOCTYPE html>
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
</style>
</head>
<body>
<h1>Privacy and advertising in Tandrelle</h1>
<p>Tandrelle is a free game paid for by advertising. This page explains what the game and its
advertising partners do with information about your device, why we ask for your consent, and how
you can change your choice at any time.</p>

<h2>What the game keeps</h2>
<p>The game has no accounts. It keeps your progress (stages, stars, scores, rubies, items and
settings) in files on your device, together with a random identifier that the game creates on
your device. Deleting the game deletes these files.</p>
<p>If you sign in to the game services of your platform, your leaderboard scores, achievements
and cloud saves are kept by that platform under its own privacy policy. In versus play your
nickname, your country and the number of blocks left are shared with your opponent.</p>

<h2>What advertising partners do</h2>
<p>With your consent, our advertising partners use your device's advertising identifier to show
you ads that suit your interests, to measure how ads perform and to limit how often you see the
same ad. Without your consent you still see ads, but they are not chosen for you and are less
relevant.</p>

<h2>Your choice</h2>
<p>Players in the European Union, the European Economic Area and the United Kingdom are asked for
their consent when the game starts. You can review your choice at any time from the consent
button in the game's options menu. If you withdraw your consent, the game closes and asks you
again at its next start.</p>
<p>You can also reset your advertising identifier or turn off personalised ads in your device's
settings.</p>

<h2>Your rights</h2>
<p>You may ask to see, correct or delete the information held about you, and you may complain to
your data protection authority. Contact us through the help button in the game's options
menu.</p>

<footer>Vantorel, maker of Tandrelle. This notice applies from 1 March 2024.</footer>
</body>
</html>
)";

}  // namespace

// The text goes out unchanged, with no values filled in, so each run produces the same page. The
// result of the write is passed straight back, which is how the caller learns of a failure.
bool writeConsentPage(const std::string& outDir) {
    return writeTextFile(joinPath(outDir, "GdprServer/aosdesc.html"), kConsentPage);
}

}  // namespace assetgen
