/*
 * Brings the Spanish wording to the "es" entry of languageTexts(). The accented letters and the
 * opening marks "¿" and "¡" lie outside ASCII and take more than one byte each in UTF-8, so saving
 * the file in another encoding would change the bytes that end up in the strings. For the same
 * reason the byte length of a text is larger than its number of characters wherever such signs
 * occur.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// Ids 0 to 35 come from the order of the lines, starting with "Aceptar" where several other lists
// have "OK". An opening mark stands where the question or exclamation begins, which may be in the
// middle of a text: id 3 states the lack of rubies plainly and opens "¡" only before the advice
// that follows. When such a sentence is split or joined, both of its marks have to move with it.
const TextList spanishTexts = {
    "Aceptar",
    "Cancelar",
    "Cargando…",
    "No tienes suficientes rubíes. ¡Consigue más con regalos, el cofre del tesoro o un anuncio con premio!",
    "¡Compra completada!",
    "No se pudo completar la compra.",
    "¿Te gusta Tandrelle? ¡Valóranos en la tienda!",
    "Perderás el progreso de esta partida. ¿Seguro?",
    "¿Quieres salir del juego?",
    "¡Tu rival quiere la revancha!",
    "Tu rival ha abandonado la partida.",
    "Comprueba tu conexión de red.",
    "Sesión iniciada en los servicios de juego.",
    "No se pudo iniciar sesión en los servicios de juego.",
    "No se ha recibido ningún rubí.",
    "¡Has recibido rubíes!",
    "¡Nivel superado!",
    "¡Nuevo récord!",
    "Arrastra por el tablero o desliza la barra inferior para apuntar y levanta el dedo para disparar. La línea de puntos muestra la trayectoria.",
    "Cada golpe resta un punto a un bloque, que se rompe al llegar a cero. ¡Rompe muchos de un disparo para un combo mayor!",
    "Cuando cae la última bola, todos los bloques bajan una fila. Si un bloque llega a la línea inferior, se acaba la partida.",
    "Rayo: golpea todos los bloques del tablero y reduce su número a dos tercios.",
    "Bolas extra: tu siguiente disparo suma la mitad de tus bolas, más diez.",
    "Deshacer: anula el disparo en curso y deja el tablero como estaba antes.",
    "Soltar: termina al instante un disparo largo. Las bolas vuelven y los bloques bajan.",
    "La puntuación llena la barra de estrellas: una por superar el nivel, dos y tres al alcanzar las marcas.",
    "Reúne rubíes y compra bolas nuevas en la tienda: cinco formas en cinco tamaños.",
    "Bomba horizontal: al romperse, destruye todos los bloques de su fila.",
    "Bomba vertical: al romperse, destruye todos los bloques de su columna.",
    "Bomba de área: al romperse, destruye los ocho bloques que la rodean.",
    "Bomba en cruz: al romperse, destruye su fila y su columna.",
    "Láser horizontal: cada bola que lo toca golpea todos los bloques de su fila.",
    "Láser vertical: cada bola que lo toca golpea todos los bloques de su columna.",
    "Láser en cruz: cada bola que lo toca golpea su fila y su columna.",
    "Dispersor: las bolas que lo tocan salen hacia arriba en una dirección al azar.",
    "¿Continuar? ¡Despeja las tres filas inferiores y sigue jugando!",
};

}  // namespace assetgen
