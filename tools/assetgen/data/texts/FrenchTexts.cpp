/*
 * Holds the French wording that languageTexts() offers under "fr". The include does more than name
 * the type: its extern declaration gives this const array external linkage, and without it the
 * name would stay local to this source file and the table could not link to it. The elements are
 * pointers to literals that live for the whole run, so neither the table nor a reader has to copy
 * or free a text.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// The strings fill ids 0 to 35 in the order of the English list, so a text may move only together
// with its counterpart there. "Annuler" is both the cancel label, id 1, and the name that opens
// the undo help, id 23; the two are separate entries, and rewording one leaves the other as it is.
// The drop item, id 24, is called "Stop" here.
const TextList frenchTexts = {
    "OK",
    "Annuler",
    "Chargement…",
    "Pas assez de rubis. Obtenez-en avec les cadeaux, le coffre au trésor ou une pub récompensée !",
    "Achat effectué !",
    "L'achat n'a pas pu aboutir.",
    "Vous aimez Tandrelle ? Donnez-nous une note dans la boutique !",
    "La progression de cette partie sera perdue. Êtes-vous sûr ?",
    "Voulez-vous quitter le jeu ?",
    "Votre adversaire veut une revanche !",
    "Votre adversaire a quitté le match.",
    "Vérifiez votre connexion réseau.",
    "Connecté aux services de jeux.",
    "Impossible de se connecter aux services de jeux.",
    "Aucun rubis n'a été reçu.",
    "Vous avez reçu des rubis !",
    "Niveau réussi !",
    "Nouveau record !",
    "Faites glisser le doigt sur le plateau ou la barre du bas pour viser, puis levez-le pour tirer. La ligne pointillée montre la trajectoire.",
    "Chaque coup retire un point à un bloc, qui se brise à zéro. Cassez-en beaucoup d'un seul tir pour un gros combo !",
    "Quand la dernière balle est tombée, tous les blocs descendent d'une ligne. Si un bloc atteint la ligne du bas, la partie est perdue.",
    "Foudre : frappe tous les blocs du plateau et réduit leur nombre aux deux tiers.",
    "Balles bonus : votre prochain tir reçoit la moitié de vos balles en plus, plus dix.",
    "Annuler : reprend le tir en cours et remet le plateau comme avant.",
    "Stop : termine aussitôt un long tir. Les balles reviennent et les blocs descendent.",
    "Le score remplit la jauge d'étoiles : une étoile pour le niveau réussi, deux et trois en atteignant les repères.",
    "Récoltez des rubis et achetez de nouvelles balles dans la boutique : cinq formes en cinq tailles.",
    "Bombe horizontale : en se brisant, elle détruit tous les blocs de sa ligne.",
    "Bombe verticale : en se brisant, elle détruit tous les blocs de sa colonne.",
    "Bombe de zone : en se brisant, elle détruit les huit blocs qui l'entourent.",
    "Bombe en croix : en se brisant, elle détruit sa ligne et sa colonne.",
    "Laser horizontal : chaque balle qui le touche frappe tous les blocs de sa ligne.",
    "Laser vertical : chaque balle qui le touche frappe tous les blocs de sa colonne.",
    "Laser en croix : chaque balle qui le touche frappe sa ligne et sa colonne.",
    "Diffuseur : les balles qui le touchent repartent vers le haut dans une direction au hasard.",
    "Continuer ? Videz les trois lignes du bas et rejouez !",
};

}  // namespace assetgen
