/*
 * Gives the German wording, reached through the "de" entry of languageTexts(). The array consists
 * of addresses of literals, which the compiler can set up before any code runs, so the table may
 * point at it no matter which source file is initialised first. The texts address the player
 * informally with "du", from the rubies hint to the shop help, and a new or changed line has to
 * keep that form to read as one voice.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// Ids 0 to 35 are filled by position, with the nine help pages at 18 to 26 and the special blocks
// at 27 to 34. The item helps at 21 to 24 open with the item's name and a colon, "Blitz",
// "Extrabälle", "Zurück" and "Abbruch", so renaming an item means changing its name here too. The
// loading text has a space before the ellipsis, as German spelling asks when whole words are left
// out.
const TextList germanTexts = {
    "OK",
    "Abbrechen",
    "Wird geladen …",
    "Nicht genug Rubine. Hol dir mehr über Geschenke, die Schatztruhe oder ein Belohnungsvideo!",
    "Kauf abgeschlossen!",
    "Der Kauf konnte nicht abgeschlossen werden.",
    "Gefällt dir Tandrelle? Bewerte uns im Store!",
    "Dein Fortschritt in diesem Spiel geht verloren. Bist du sicher?",
    "Möchtest du das Spiel beenden?",
    "Dein Gegner will eine Revanche!",
    "Dein Gegner hat das Match verlassen.",
    "Bitte prüfe deine Internetverbindung.",
    "Bei den Spieldiensten angemeldet.",
    "Anmeldung bei den Spieldiensten fehlgeschlagen.",
    "Es wurden keine Rubine empfangen.",
    "Du hast Rubine erhalten!",
    "Level geschafft!",
    "Neuer Rekord!",
    "Zum Zielen übers Spielfeld ziehen oder den Regler unten verschieben, dann loslassen zum Abfeuern. Die gepunktete Linie zeigt die Bahn.",
    "Jeder Treffer zieht einem Block einen Punkt ab, bei null zerbricht er. Viele Blöcke in einem Schuss ergeben eine große Kombo!",
    "Ist der letzte Ball gelandet, rücken alle Blöcke eine Reihe nach unten. Erreicht ein Block die untere Linie, ist das Spiel vorbei.",
    "Blitz: trifft jeden Block auf dem Feld und senkt seine Zahl auf zwei Drittel.",
    "Extrabälle: Dein nächster Schuss bekommt halb so viele Bälle dazu, wie du hast, plus zehn.",
    "Zurück: nimmt den laufenden Schuss zurück und stellt das Feld wie vor dem Schuss wieder her.",
    "Abbruch: beendet einen langen Schuss sofort. Die Bälle kehren zurück und die Blöcke rücken nach.",
    "Punkte füllen die Sternleiste: ein Stern fürs Schaffen, zwei und drei, wenn du die Marken erreichst.",
    "Sammle Rubine und kaufe im Shop neue Bälle: fünf Formen in fünf Größen.",
    "Reihenbombe: Zerbricht sie, sprengt sie alle Blöcke ihrer Reihe.",
    "Spaltenbombe: Zerbricht sie, sprengt sie alle Blöcke ihrer Spalte.",
    "Flächenbombe: Zerbricht sie, sprengt sie die acht Blöcke um sich herum.",
    "Kreuzbombe: Zerbricht sie, sprengt sie ihre ganze Reihe und Spalte.",
    "Reihenlaser: Jeder Ball, der ihn berührt, trifft alle Blöcke seiner Reihe.",
    "Spaltenlaser: Jeder Ball, der ihn berührt, trifft alle Blöcke seiner Spalte.",
    "Kreuzlaser: Jeder Ball, der ihn berührt, trifft seine Reihe und seine Spalte.",
    "Streuer: Bälle, die ihn berühren, fliegen in zufälliger Richtung nach oben.",
    "Weiterspielen? Die unteren drei Reihen werden geräumt!",
};

}  // namespace assetgen
