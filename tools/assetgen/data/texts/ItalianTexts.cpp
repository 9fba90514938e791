/*
 * Carries the Italian wording that languageTexts() lists under "it". The table stores a pointer to
 * this array, not its contents, so the array has to remain a namespace-scope object with static
 * lifetime; its name and type must also match the extern declaration in the header. An edit to a
 * string needs no change elsewhere, but an added id means raising kTextIdCount and placing the new
 * text at the same position in each language.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// Ids 0 to 35 follow from the order of the lines. "Annulla" serves twice, as the cancel label at
// id 1 and as the undo item's name at id 23, so a search for the word finds two unrelated uses.
// The block names form a pattern across ids 27 to 33: "orizzontale" stands for the row,
// "verticale" for the column and "a croce" for both, for bombs and lasers alike, and a change to
// one name should keep the pairs matched.
const TextList italianTexts = {
    "OK",
    "Annulla",
    "Caricamento…",
    "Rubini insufficienti. Ottienine altri con i regali, lo scrigno del tesoro o un video premio!",
    "Acquisto completato!",
    "Impossibile completare l'acquisto.",
    "Ti piace Tandrelle? Lascia una valutazione nello store!",
    "I progressi di questa partita andranno persi. Sei sicuro?",
    "Vuoi uscire dal gioco?",
    "Il tuo avversario vuole la rivincita!",
    "Il tuo avversario ha abbandonato la sfida.",
    "Controlla la connessione di rete.",
    "Accesso ai servizi di gioco effettuato.",
    "Impossibile accedere ai servizi di gioco.",
    "Non è stato ricevuto alcun rubino.",
    "Hai ricevuto dei rubini!",
    "Livello superato!",
    "Nuovo record!",
    "Trascina sul tabellone o fai scorrere la barra in basso per mirare, poi solleva il dito per tirare. La linea tratteggiata mostra la traiettoria.",
    "Ogni colpo toglie un punto a un blocco, che si rompe a zero. Rompi tanti blocchi in un tiro per una combo più grande!",
    "Quando l'ultima pallina atterra, tutti i blocchi scendono di una riga. Se un blocco tocca la linea in basso, la partita finisce.",
    "Fulmine: colpisce ogni blocco del tabellone e riduce il suo numero a due terzi.",
    "Palline extra: il prossimo tiro riceve metà delle palline che hai, più dieci.",
    "Annulla: ritira il tiro in corso e riporta il tabellone com'era prima.",
    "Stop: termina subito un tiro lungo. Le palline tornano e i blocchi scendono.",
    "Il punteggio riempie la barra delle stelle: una stella per il livello superato, due e tre raggiungendo i segni.",
    "Raccogli rubini e compra nuove palline nel negozio: cinque forme in cinque misure.",
    "Bomba orizzontale: quando si rompe, distrugge tutti i blocchi della sua riga.",
    "Bomba verticale: quando si rompe, distrugge tutti i blocchi della sua colonna.",
    "Bomba ad area: quando si rompe, distrugge gli otto blocchi intorno.",
    "Bomba a croce: quando si rompe, distrugge la sua riga e la sua colonna.",
    "Laser orizzontale: ogni pallina che lo tocca colpisce tutti i blocchi della sua riga.",
    "Laser verticale: ogni pallina che lo tocca colpisce tutti i blocchi della sua colonna.",
    "Laser a croce: ogni pallina che lo tocca colpisce la sua riga e la sua colonna.",
    "Diffusore: le palline che lo toccano schizzano verso l'alto in una direzione casuale.",
    "Vuoi continuare? Elimina le tre righe in basso e gioca ancora!",
};

}  // namespace assetgen
