/*
 * Contains the Portuguese wording for the "pt" entry of languageTexts(). That code carries no
 * region, unlike the two Chinese entries, so this one list serves all Portuguese-speaking players.
 * It speaks to the player as "você", which sets the verb forms and the possessive "seu"
 * throughout, and a new line in the "tu" form would clash with its neighbours.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// The strings occupy ids 0 to 35. The row is called "fileira" in the help on the board moving
// down, id 20, in the row and cross blocks and in the continue question, id 35, while "linha" is
// kept for the dotted aiming line and the bottom line. Swapping the two words would blur what ends
// the game: a block reaching the line, not the lowest row of cells.
const TextList portugueseTexts = {
    "OK",
    "Cancelar",
    "Carregando…",
    "Rubis insuficientes. Consiga mais com presentes, o baú do tesouro ou um anúncio premiado!",
    "Compra concluída!",
    "Não foi possível concluir a compra.",
    "Está gostando de Tandrelle? Avalie-nos na loja!",
    "O progresso desta partida será perdido. Tem certeza?",
    "Deseja sair do jogo?",
    "Seu adversário quer uma revanche!",
    "Seu adversário saiu da partida.",
    "Verifique sua conexão de rede.",
    "Conectado aos serviços de jogos.",
    "Não foi possível entrar nos serviços de jogos.",
    "Nenhum rubi foi recebido.",
    "Você recebeu rubis!",
    "Fase concluída!",
    "Novo recorde!",
    "Arraste pelo tabuleiro ou deslize a barra inferior para mirar e solte o dedo para atirar. A linha pontilhada mostra a trajetória.",
    "Cada acerto tira um ponto de um bloco, que se quebra no zero. Quebre muitos de uma vez para um combo maior!",
    "Quando a última bola cai, todos os blocos descem uma fileira. Se um bloco alcançar a linha de baixo, o jogo acaba.",
    "Raio: atinge todos os blocos do tabuleiro e reduz o número deles a dois terços.",
    "Bolas extras: seu próximo tiro ganha metade das suas bolas, mais dez.",
    "Desfazer: anula o tiro em andamento e deixa o tabuleiro como estava antes.",
    "Soltar: encerra na hora um tiro longo. As bolas voltam e os blocos descem.",
    "A pontuação enche a barra de estrelas: uma por concluir a fase, duas e três ao alcançar as marcas.",
    "Junte rubis e compre bolas novas na loja: cinco formatos em cinco tamanhos.",
    "Bomba horizontal: ao quebrar, destrói todos os blocos da sua fileira.",
    "Bomba vertical: ao quebrar, destrói todos os blocos da sua coluna.",
    "Bomba de área: ao quebrar, destrói os oito blocos ao redor.",
    "Bomba em cruz: ao quebrar, destrói sua fileira e sua coluna.",
    "Laser horizontal: cada bola que o toca atinge todos os blocos da sua fileira.",
    "Laser vertical: cada bola que o toca atinge todos os blocos da sua coluna.",
    "Laser em cruz: cada bola que o toca atinge sua fileira e sua coluna.",
    "Dispersor: as bolas que o tocam saem para cima em uma direção aleatória.",
    "Continuar? Limpe as três fileiras de baixo e siga jogando!",
};

}  // namespace assetgen
