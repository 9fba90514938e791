/*
 * Translates the short words that are drawn on pictures, using the English word as the key and the
 * language's position as the column. A lookup takes two steps: it finds the word's row in a map
 * that is built once, then turns the language code into a column through the list from
 * languageCodes(). That list and the columns of the table must therefore keep the same order. If
 * either step finds nothing, the English key itself is the answer, so a lookup reports no error.
 */
#include "tools/assetgen/data/words/PictureWords.h"

#include "tools/assetgen/FrameNames.h"

namespace assetgen {

//                  ko, en, ja, zh-CN, zh-TW, de, it, es, fr, id, pt, vi, tr, th, ru, hi
const std::map<std::string, WordsInLanguages>& pictureWords() {
    // Keys are matched exactly, capitals included: "TREASURE BOX" is found, "Treasure Box" is not.
    // The second column repeats the key, so asking for "en" and falling back to the key give the
    // same word. A row with more than 16 words does not compile, but one with fewer does, and its
    // last pointers are null; a lost comma has that effect, as it joins two words and moves the
    // later languages one column forward. If a key is entered twice, std::map keeps the first row
    // and drops the second without a message.
    static const std::map<std::string, WordsInLanguages> table = {
        {"Guide 1", {"가이드 1", "Guide 1", "ガイド 1", "辅助线 1", "輔助線 1", "Hilfslinie 1", "Guida 1", "Guía 1",
                     "Guide 1", "Panduan 1", "Guia 1", "Đường dẫn 1", "Kılavuz 1", "เส้นนำ 1", "Линия 1", "गाइड 1"}},
        {"Guide 2", {"가이드 2", "Guide 2", "ガイド 2", "辅助线 2", "輔助線 2", "Hilfslinie 2", "Guida 2", "Guía 2",
                     "Guide 2", "Panduan 2", "Guia 2", "Đường dẫn 2", "Kılavuz 2", "เส้นนำ 2", "Линия 2", "गाइड 2"}},
        {"Sound On", {"효과음 켜짐", "Sound On", "効果音 オン", "音效：开", "音效：開", "Ton an", "Audio sì", "Sonido sí",
                      "Son activé", "Suara nyala", "Som ligado", "Âm thanh bật", "Ses açık", "เสียง: เปิด", "Звук вкл.",
                      "ध्वनि चालू"}},
        {"Sound Off", {"효과음 꺼짐", "Sound Off", "効果音 オフ", "音效：关", "音效：關", "Ton aus", "Audio no",
                       "Sonido no", "Son coupé", "Suara mati", "Som desligado", "Âm thanh tắt", "Ses kapalı",
                       "เสียง: ปิด", "Звук выкл.", "ध्वनि बंद"}},
        {"How to Play", {"게임 방법", "How to Play", "遊び方", "玩法说明", "玩法說明", "Spielanleitung", "Come giocare",
                         "Cómo jugar", "Comment jouer", "Cara bermain", "Como jogar", "Cách chơi", "Nasıl oynanır",
                         "วิธีเล่น", "Как играть", "कैसे खेलें"}},
        {"Main Menu", {"메인 메뉴", "Main Menu", "メインメニュー", "主菜单", "主選單", "Hauptmenü", "Menu principale",
                       "Menú principal", "Menu principal", "Menu utama", "Menu principal", "Menu chính", "Ana menü",
                       "เมนูหลัก", "Главное меню", "मुख्य मेनू"}},
        {"My ID", {"내 ID", "My ID", "マイID", "我的 ID", "我的 ID", "Meine ID", "Il mio ID", "Mi ID", "Mon ID", "ID saya",
                   "Meu ID", "ID của tôi", "Kimliğim", "ID ของฉัน", "Мой ID", "मेरी ID"}},
        {"Rate Us", {"평가하기", "Rate Us", "レビューする", "给我们评分", "給我們評分", "Bewerten", "Valutaci", "Califícanos",
                     "Noter le jeu", "Beri nilai", "Avalie-nos", "Đánh giá", "Puan ver", "ให้คะแนน", "Оценить",
                     "रेटिंग दें"}},
        {"Help", {"도움말", "Help", "ヘルプ", "帮助", "說明", "Hilfe", "Aiuto", "Ayuda", "Aide", "Bantuan", "Ajuda",
                  "Trợ giúp", "Yardım", "ช่วยเหลือ", "Помощь", "सहायता"}},
        {"Share", {"공유하기", "Share", "シェア", "分享", "分享", "Teilen", "Condividi", "Compartir", "Partager", "Bagikan",
                   "Compartilhar", "Chia sẻ", "Paylaş", "แชร์", "Поделиться", "शेयर करें"}},
        {"Sign In", {"로그인", "Sign In", "ログイン", "登录", "登入", "Anmelden", "Accedi", "Iniciar sesión", "Connexion",
                     "Masuk", "Entrar", "Đăng nhập", "Giriş yap", "ลงชื่อเข้าใช้", "Войти", "साइन इन"}},
        {"Sign Out", {"로그아웃", "Sign Out", "ログアウト", "退出登录", "登出", "Abmelden", "Esci", "Cerrar sesión",
                      "Déconnexion", "Keluar", "Sair", "Đăng xuất", "Çıkış yap", "ออกจากระบบ", "Выйти", "साइन आउट"}},
        {"Versus", {"대전하기", "Versus", "対戦", "对战", "對戰", "Duell", "Sfida", "Duelo", "Duel", "Tanding", "Duelo",
                    "Đối kháng", "Düello", "ดวล", "Дуэль", "मुकाबला"}},
        {"Achievements", {"업적", "Achievements", "実績", "成就", "成就", "Erfolge", "Obiettivi", "Logros", "Succès",
                          "Pencapaian", "Conquistas", "Thành tích", "Başarımlar", "ความสำเร็จ", "Достижения",
                          "उपलब्धियाँ"}},
        {"Leaderboards", {"순위표", "Leaderboards", "ランキング", "排行榜", "排行榜", "Bestenlisten", "Classifiche",
                          "Clasificaciones", "Classements", "Papan peringkat", "Classificações", "Bảng xếp hạng",
                          "Sıralamalar", "กระดานผู้นำ", "Рейтинги", "लीडरबोर्ड"}},
        {"Tandrelle", {"탄드렐", "Tandrelle", "タンドレル", "Tandrelle", "Tandrelle", "Tandrelle", "Tandrelle", "Tandrelle",
                       "Tandrelle", "Tandrelle", "Tandrelle", "Tandrelle", "Tandrelle", "Tandrelle", "Tandrelle",
                       "Tandrelle"}},
        {"Cancel", {"취소", "Cancel", "キャンセル", "取消", "取消", "Abbrechen", "Annulla", "Cancelar", "Annuler", "Batal",
                    "Cancelar", "Hủy", "İptal", "ยกเลิก", "Отмена", "रद्द करें"}},
        {"No", {"아니요", "No", "いいえ", "否", "否", "Nein", "No", "No", "Non", "Tidak", "Não", "Không", "Hayır", "ไม่",
                "Нет", "नहीं"}},
        {"Yes", {"예", "Yes", "はい", "是", "是", "Ja", "Sì", "Sí", "Oui", "Ya", "Sim", "Có", "Evet", "ใช่", "Да", "हाँ"}},
        {"More", {"더 보기", "More", "もっと", "更多", "更多", "Mehr", "Altri", "Más", "Plus", "Lainnya", "Mais", "Thêm",
                  "Daha fazla", "เพิ่มเติม", "Ещё", "और"}},
        {"Take", {"받기", "Take", "受け取る", "领取", "領取", "Nehmen", "Prendi", "Tomar", "Prendre", "Ambil", "Pegar",
                  "Nhận", "Al", "รับ", "Забрать", "लें"}},
        {"TREASURE BOX", {"보물 상자", "TREASURE BOX", "宝箱", "宝箱", "寶箱", "SCHATZTRUHE", "FORZIERE", "COFRE",
                          "COFFRE", "PETI HARTA", "BAÚ", "RƯƠNG BÁU", "HAZİNE SANDIĞI", "หีบสมบัติ", "СУНДУК",
                          "खज़ाना"}},
        {"FINDING AN OPPONENT", {"상대를 찾는 중", "FINDING AN OPPONENT", "対戦相手を検索中", "正在寻找对手",
                                 "正在尋找對手", "GEGNER WIRD GESUCHT", "RICERCA AVVERSARIO", "BUSCANDO RIVAL",
                                 "RECHERCHE D'UN ADVERSAIRE", "MENCARI LAWAN", "PROCURANDO ADVERSÁRIO",
                                 "ĐANG TÌM ĐỐI THỦ", "RAKİP ARANIYOR", "กำลังหาคู่แข่ง", "ПОИСК СОПЕРНИКА",
                                 "प्रतिद्वंद्वी खोज रहे हैं"}},
        {"Connect", {"연결하기", "Connect", "連携する", "连接", "連結", "Verbinden", "Collega", "Conectar", "Connecter",
                     "Hubungkan", "Conectar", "Kết nối", "Bağlan", "เชื่อมต่อ", "Подключить", "कनेक्ट करें"}},
        {"Connected", {"연결됨", "Connected", "連携済み", "已连接", "已連結", "Verbunden", "Collegato", "Conectado",
                       "Connecté", "Terhubung", "Conectado", "Đã kết nối", "Bağlandı", "เชื่อมต่อแล้ว", "Подключено",
                       "कनेक्टेड"}},
        {"Privacy", {"개인정보", "Privacy", "プライバシー", "隐私", "隱私", "Datenschutz", "Privacy", "Privacidad",
                     "Confidentialité", "Privasi", "Privacidade", "Quyền riêng tư", "Gizlilik", "ความเป็นส่วนตัว",
                     "Конфиденциальность", "गोपनीयता"}},
        {"Retry", {"다시 하기", "Retry", "リトライ", "重试", "重試", "Nochmal", "Riprova", "Reintentar", "Rejouer",
                   "Ulangi", "Repetir", "Chơi lại", "Tekrar", "เล่นใหม่", "Заново", "फिर से"}},
        {"Next", {"다음", "Next", "次へ", "下一关", "下一關", "Weiter", "Avanti", "Siguiente", "Suivant", "Lanjut",
                  "Próximo", "Tiếp", "Sonraki", "ถัดไป", "Далее", "अगला"}},
        {"Continue", {"계속하기", "Continue", "コンティニュー", "继续", "繼續", "Weiterspielen", "Continua", "Continuar",
                      "Continuer", "Lanjutkan", "Continuar", "Tiếp tục", "Devam", "เล่นต่อ", "Продолжить",
                      "जारी रखें"}},
        {"WIN", {"승리", "WIN", "勝ち", "胜", "勝", "SIEG", "VITTORIA", "VICTORIA", "VICTOIRE", "MENANG", "VITÓRIA",
                 "THẮNG", "KAZANDIN", "ชนะ", "ПОБЕДА", "जीत"}},
        {"LOSE", {"패배", "LOSE", "負け", "负", "負", "NIEDERLAGE", "SCONFITTA", "DERROTA", "DÉFAITE", "KALAH",
                  "DERROTA", "THUA", "KAYBETTİN", "แพ้", "ПОРАЖЕНИЕ", "हार"}},
        {"DRAW", {"무승부", "DRAW", "引き分け", "平局", "平手", "UNENTSCHIEDEN", "PAREGGIO", "EMPATE", "ÉGALITÉ", "SERI",
                  "EMPATE", "HÒA", "BERABERE", "เสมอ", "НИЧЬЯ", "ड्रॉ"}},
        {"Ball Shop", {"볼 상점", "Ball Shop", "ボールショップ", "球商店", "球商店", "Ball-Shop", "Negozio palline",
                       "Tienda de bolas", "Boutique de balles", "Toko Bola", "Loja de bolas", "Cửa hàng bóng",
                       "Top Mağazası", "ร้านลูกบอล", "Магазин мячей", "बॉल शॉप"}},
    };
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost no rebuilding.
    return table;
}

// For "Help" and "de", the map yields the Help row, "de" is the sixth code, index 5, and that
// column holds "Hilfe". The result is a new string, so it depends neither on the table nor on the
// arguments. Callers have to pass the key exactly as the table spells it: after a key is renamed
// here, a caller with the old spelling gets its English word back in every language.
std::string pictureWord(const std::string& english, const std::string& languageCode) {
    // find() leaves the map as it is, whereas operator[] would add an empty row for an unknown
    // word and does not compile on a const map.
    auto found = pictureWords().find(english);
    // The iterator may be compared with end() from a second call because both calls return the
    // same static map. This check must come before any use of found->second, since end() refers to
    // no row.
    if (found == pictureWords().end()) return english;
    // This list supplies the column numbers, so its order has to match the table's: if two codes
    // changed places there, those two languages would swap their words here with no error. It is
    // fetched only after the word is known to exist.
    const std::vector<std::string> codes = languageCodes();
    // Both limits are needed because the list of codes and the row are sized independently. With a
    // 17th code, i = 16 would read past the row's 16 words; the second test stops the loop first,
    // and that language gets English. The word found becomes a std::string on return, which
    // requires a non-null pointer in that column.
    for (size_t i = 0; i < codes.size() && i < found->second.size(); ++i)
        if (codes[i] == languageCode) return found->second[i];
    // Reached when the word has a row but the language code matched no column, for example an
    // empty code or "DE" in place of "de".
    return english;
}

}  // namespace assetgen
