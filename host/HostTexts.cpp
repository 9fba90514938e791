/*
 * Looks up the host's own wording in the player's language. The texts form a grid with one row for
 * each HostText value and one column for each language, and a single process-wide index selects
 * the column. UseLanguage sets that index, and both forms of Text read it on each call, so a
 * change affects later lookups but not strings already handed out. Until UseLanguage is called the
 * texts are English. The index is a plain int without a lock, so setting and reading it belong on
 * one thread.
 */
#include "HostTexts.h"

namespace host_texts {
namespace {

// The column of English in each row, counted from 0. It is both the starting language and the
// fallback for an index out of range, so it has to change if the columns are ever reordered.
constexpr int kEnglish = 1;

// Returns a reference so that UseLanguage can assign through it while Text only reads. The static
// inside is set to English once, on the first call, and keeps its value for the rest of the run.
int& Language() {
    static int language = kEnglish;
    return language;
}

}  // namespace

// ko, en, ja, zh-CN, zh-TW, de, it, es, fr, id, pt, vi, tr, th, ru, hi
const std::array<Translations, static_cast<size_t>(HostText::kCount)>& Table() {
    // Rows are found by position, so they must stand in the order of the HostText values: a row
    // inserted in the middle without its enum value shifts each text after it. Surplus rows do not
    // compile, but missing ones do and leave the last entries without text. A row meant to carry a
    // value needs "{}" in each of its languages, at whatever place the grammar wants it. The last
    // two rows end with their own separator, so an address can follow directly.
    static const std::array<Translations, static_cast<size_t>(HostText::kCount)> table = {{
        {"광고", "Advertisement", "広告", "广告", "廣告", "Werbung", "Pubblicità", "Anuncio", "Publicité", "Iklan",
         "Anúncio", "Quảng cáo", "Reklam", "โฆษณา", "Реклама", "विज्ञापन"},
        {"중간 크기 광고", "mid-size panel", "中サイズ広告", "中尺寸广告", "中尺寸廣告", "mittelgroße Anzeige",
         "riquadro medio", "panel mediano", "encart moyen", "panel sedang", "painel médio", "khung cỡ vừa",
         "orta boy pano", "แผงขนาดกลาง", "средний блок", "मध्यम पैनल"},
        {"전체 화면", "full screen", "全画面", "全屏", "全螢幕", "Vollbild", "schermo intero", "pantalla completa",
         "plein écran", "layar penuh", "tela cheia", "toàn màn hình", "tam ekran", "เต็มหน้าจอ", "на весь экран",
         "पूर्ण स्क्रीन"},
        {"눌러서 닫기", "Tap to close", "タップして閉じる", "点击关闭", "點擊關閉", "Zum Schließen tippen",
         "Tocca per chiudere", "Toca para cerrar", "Touchez pour fermer", "Ketuk untuk menutup", "Toque para fechar",
         "Chạm để đóng", "Kapatmak için dokun", "แตะเพื่อปิด", "Нажмите, чтобы закрыть", "बंद करने के लिए टैप करें"},
        {"보상형 광고", "Rewarded advertisement", "リワード広告", "奖励广告", "獎勵廣告", "Werbung mit Belohnung",
         "Video con premio", "Anuncio con premio", "Pub récompensée", "Iklan berhadiah", "Anúncio premiado",
         "Quảng cáo có thưởng", "Ödüllü reklam", "โฆษณารับรางวัล", "Реклама с наградой", "इनामी विज्ञापन"},
        {"{}초 후 보상", "Reward in {} s", "報酬まで{}秒", "{} 秒后获得奖励", "{} 秒後獲得獎勵", "Belohnung in {} s",
         "Premio tra {} s", "Premio en {} s", "Récompense dans {} s", "Hadiah dalam {} dtk", "Prêmio em {} s",
         "Nhận thưởng sau {} giây", "{} sn sonra ödül", "รับรางวัลใน {} วินาที", "Награда через {} с",
         "{} सेकंड में इनाम"},
        {"끝까지 보면 루비를 받아요", "Watch to the end for your rubies", "最後まで見るとルビーがもらえます",
         "看完即可获得红宝石", "看完即可獲得紅寶石", "Bis zum Ende ansehen für Rubine", "Guarda fino alla fine per i rubini",
         "Mira hasta el final para tus rubíes", "Regardez jusqu'au bout pour vos rubis", "Tonton sampai habis untuk rubi",
         "Assista até o fim pelos rubis", "Xem đến hết để nhận hồng ngọc", "Yakutlar için sonuna kadar izle",
         "ดูจนจบเพื่อรับทับทิม", "Досмотрите до конца ради рубинов", "रूबी पाने के लिए अंत तक देखें"},
        {"아직 준비된 광고가 없어요", "No advertisement ready yet", "まだ広告の準備ができていません",
         "广告尚未准备好", "廣告尚未準備好", "Noch keine Werbung bereit", "Nessun video ancora pronto",
         "Aún no hay anuncio listo", "Aucune pub prête pour l'instant", "Belum ada iklan yang siap",
         "Nenhum anúncio pronto ainda", "Chưa có quảng cáo sẵn sàng", "Henüz hazır reklam yok", "ยังไม่มีโฆษณาพร้อม",
         "Реклама ещё не готова", "अभी कोई विज्ञापन तैयार नहीं"},
        {"대전: 상대를 찾지 못했어요", "Versus: no opponent found", "対戦：相手が見つかりません", "对战：未找到对手",
         "對戰：找不到對手", "Duell: kein Gegner gefunden", "Sfida: nessun avversario trovato",
         "Duelo: no se encontró rival", "Duel : aucun adversaire trouvé", "Tanding: lawan tidak ditemukan",
         "Duelo: nenhum adversário encontrado", "Đối kháng: không tìm thấy đối thủ", "Düello: rakip bulunamadı",
         "ดวล: ไม่พบคู่แข่ง", "Дуэль: соперник не найден", "मुकाबला: कोई प्रतिद्वंद्वी नहीं मिला"},
        {"순위표", "Leaderboards", "ランキング", "排行榜", "排行榜", "Bestenlisten", "Classifiche", "Clasificaciones",
         "Classements", "Papan peringkat", "Classificações", "Bảng xếp hạng", "Sıralamalar", "กระดานผู้นำ", "Рейтинги",
         "लीडरबोर्ड"},
        {"업적", "Achievements", "実績", "成就", "成就", "Erfolge", "Obiettivi", "Logros", "Succès", "Pencapaian",
         "Conquistas", "Thành tích", "Başarımlar", "ความสำเร็จ", "Достижения", "उपलब्धियाँ"},
        {"아직 아무것도 없어요", "Nothing here yet", "まだ何もありません", "这里还没有内容", "這裡還沒有內容",
         "Hier ist noch nichts", "Ancora niente qui", "Aún no hay nada", "Rien pour l'instant", "Belum ada apa-apa",
         "Nada aqui ainda", "Chưa có gì ở đây", "Henüz bir şey yok", "ยังไม่มีอะไร", "Пока ничего нет", "अभी यहाँ कुछ नहीं"},
        {"모은 별", "Total stars", "星の合計", "星星总数", "星星總數", "Sterne insgesamt", "Stelle totali",
         "Estrellas totales", "Étoiles au total", "Total bintang", "Total de estrelas", "Tổng số sao", "Toplam yıldız",
         "ดาวทั้งหมด", "Всего звёзд", "कुल सितारे"},
        {"클래식 최고 점수", "Classic best score", "クラシック最高スコア", "经典模式最高分", "經典模式最高分",
         "Klassisch: Bestwert", "Classica: record", "Clásico: mejor puntuación", "Classique : meilleur score",
         "Klasik: skor terbaik", "Clássico: melhor pontuação", "Cổ điển: điểm cao nhất", "Klasik: en iyi skor",
         "คลาสสิก: คะแนนสูงสุด", "Классика: рекорд", "क्लासिक: सर्वश्रेष्ठ स्कोर"},
        {"대전 승리", "Versus wins", "対戦の勝利数", "对战胜场", "對戰勝場", "Duell-Siege", "Sfide vinte",
         "Duelos ganados", "Duels gagnés", "Kemenangan tanding", "Duelos vencidos", "Trận đối kháng thắng",
         "Düello galibiyetleri", "ชนะการดวล", "Победы в дуэлях", "मुकाबले में जीत"},
        {"별 {}개", "{} stars", "星{}個", "{} 颗星", "{} 顆星", "{} Sterne", "{} stelle", "{} estrellas", "{} étoiles",
         "{} bintang", "{} estrelas", "{} sao", "{} yıldız", "{} ดาว", "Звёзд: {}", "{} सितारे"},
        {"보상 페이지", "Reward page", "報酬ページ", "奖励页面", "獎勵頁面", "Belohnungsseite", "Pagina premi",
         "Página de premios", "Page des récompenses", "Halaman hadiah", "Página de prêmios", "Trang phần thưởng",
         "Ödül sayfası", "หน้ารางวัล", "Страница наград", "इनाम पेज"},
        {"페이스북 페이지", "Facebook page", "Facebookページ", "Facebook 主页", "Facebook 專頁", "Facebook-Seite",
         "Pagina Facebook", "Página de Facebook", "Page Facebook", "Halaman Facebook", "Página do Facebook",
         "Trang Facebook", "Facebook sayfası", "เพจ Facebook", "Страница в Facebook", "फेसबुक पेज"},
        {"유튜브 채널", "YouTube channel", "YouTubeチャンネル", "YouTube 频道", "YouTube 頻道", "YouTube-Kanal",
         "Canale YouTube", "Canal de YouTube", "Chaîne YouTube", "Kanal YouTube", "Canal do YouTube", "Kênh YouTube",
         "YouTube kanalı", "ช่อง YouTube", "Канал на YouTube", "यूट्यूब चैनल"},
        {"탄드렐 공유하기", "Share Tandrelle", "タンドレルをシェア", "分享坦德雷尔", "分享坦德雷爾", "Tandrelle teilen",
         "Condividi Tandrelle", "Compartir Tandrelle", "Partager Tandrelle", "Bagikan Tandrelle",
         "Compartilhar Tandrelle", "Chia sẻ Tandrelle", "Tandrelle'i paylaş", "แชร์แทนเดรล", "Поделиться Tandrelle",
         "टैंड्रेल शेयर करें"},
        {"더 많은 게임", "More games", "ほかのゲーム", "更多游戏", "更多遊戲", "Weitere Spiele", "Altri giochi",
         "Más juegos", "Plus de jeux", "Game lainnya", "Mais jogos", "Thêm trò chơi", "Diğer oyunlar", "เกมอื่น ๆ",
         "Другие игры", "और गेम"},
        {"도움말 페이지", "Help page", "ヘルプページ", "帮助页面", "說明頁面", "Hilfeseite", "Pagina di aiuto",
         "Página de ayuda", "Page d'aide", "Halaman bantuan", "Página de ajuda", "Trang trợ giúp", "Yardım sayfası",
         "หน้าช่วยเหลือ", "Страница помощи", "सहायता पेज"},
        {"동의 안내: ", "Consent information: ", "同意について: ", "同意说明：", "同意說明：", "Infos zur Einwilligung: ",
         "Info sul consenso: ", "Información de consentimiento: ", "Infos sur le consentement : ",
         "Info persetujuan: ", "Informações de consentimento: ", "Thông tin đồng ý: ", "Onay bilgisi: ",
         "ข้อมูลความยินยอม: ", "О согласии: ", "सहमति की जानकारी: "},
        {"스토어 페이지: ", "Store page: ", "ストアページ: ", "商店页面：", "商店頁面：", "Store-Seite: ",
         "Pagina dello store: ", "Página de la tienda: ", "Page du store : ", "Halaman toko: ", "Página da loja: ",
         "Trang cửa hàng: ", "Mağaza sayfası: ", "หน้าร้านค้า: ", "Страница в магазине: ", "स्टोर पेज: "},
    }};
    return table;
}

// Takes the same numbering as the table's columns: 0 is Korean, 1 English, 5 German. An index
// below 0 or from kLanguages upwards selects English instead of being refused, so Language()
// always holds a valid column and Text can index without a check of its own.
void UseLanguage(int languageIndex) {
    Language() = languageIndex >= 0 && languageIndex < kLanguages ? languageIndex : kEnglish;
}

// Picks the row by the enum value and the column by the current language. Neither index is checked
// here: the column is kept in range by UseLanguage, and `text` must be a real entry, not kCount,
// which lies one past the last row. A "{}" in the wording is returned as it stands.
std::string Text(HostText text) { return Table()[static_cast<size_t>(text)][static_cast<size_t>(Language())]; }

// Works on its own copy of the wording, so the table keeps its "{}" for the next call. The value
// is inserted as given, which leaves any number formatting to the caller.
std::string Text(HostText text, const std::string& value) {
    std::string words = Text(text);
    const size_t slot = words.find("{}");
    // Replaces the two characters of the first "{}" only. For "Reward in {} s" the slot is 10, and
    // the value "5" gives "Reward in 5 s"; in Korean the slot is 0, at the very start. Without a
    // slot the wording is returned unchanged and the value is dropped. The inserted value is not
    // searched again, so a "{}" inside it stays.
    return slot == std::string::npos ? words : words.replace(slot, 2, value);
}

}  // namespace host_texts
