/*
 * Holds the wording of the consent popup as one table with a row per language, and finds the row
 * for a language code. The table is built once, on the first call, and is shared from then on:
 * both functions hand out references into it and copy no text. A lookup walks the rows in order
 * and compares codes, and a code without a row ends at the English one. Row order therefore
 * matters twice, for callers that index the table by language and for that fallback.
 */
#include "tools/assetgen/data/words/ConsentWords.h"

namespace assetgen {

// The table sits inside a function so that it exists as soon as someone asks for it, even from the
// initialiser of a global in another source file. As a plain global it could be read before it was
// constructed. Since C++11 the first call is also thread-safe: if two threads arrive together, one
// builds the table and the other waits.
const std::vector<ConsentWords>& consentWords() {
    // Each row fills ConsentWords by position, eleven strings in the order of the struct's fields.
    // All fields have the same type, so two swapped strings still compile and merely show up in
    // the wrong place. The long texts are adjacent literals that the compiler joins without adding
    // anything, which is why pieces end in a space where the language needs one, and the Japanese
    // and Chinese pieces do not. The comma after the first long text separates it from the second:
    // without it both would merge, later strings would move up one field and "no" would be left
    // null. Both texts describe what closing, refusing or withdrawing does, so a change to that
    // behaviour touches all 16 rows.
    static const std::vector<ConsentWords> table = {
        {"ko", "개인정보 동의", "안내",
         "탄드렐은 동의해야 플레이할 수 있습니다. 동의하면 게임과 광고 파트너가 기기 식별자로 광고를 보여 주고 "
         "효과를 측정하며, 게임 서비스가 로그인, 기록과 클라우드 저장을 보관합니다. 닫거나 거부하면 게임이 "
         "끝납니다. 옵션에서 언제든 철회할 수 있으며, 철회하면 게임이 끝납니다.",
         "동의를 철회하면 게임이 바로 끝나고 더 이상 아무것도 공유되지 않습니다. 다음 시작 때 다시 동의를 "
         "묻습니다. 동의 없이는 플레이할 수 없습니다.",
         "자세히 보기", "동의합니다", "동의", "동의 안 함", "예", "아니요"},
        {"en", "Your Consent", "Notice",
         "Tandrelle can only be played with your consent. With it, the game and its advertising partners "
         "use your device identifier to show and measure ads, and the game services keep your sign-in, "
         "records and cloud save. Closing or refusing ends the game. You can withdraw in the options at "
         "any time, which also ends the game.",
         "Withdrawing your consent ends the game now, and nothing more is shared. The game asks for your "
         "consent again at its next start; without it, the game cannot be played.",
         "Learn more", "I Agree", "Agree", "Disagree", "Yes", "No"},
        {"ja", "同意のお願い", "お知らせ",
         "タンドレルは同意いただいた場合のみプレイできます。同意すると、ゲームと広告パートナーが端末の識別子を"
         "使って広告を表示・測定し、ゲームサービスがサインイン、記録、クラウドセーブを保管します。閉じるか拒否すると"
         "ゲームは終了します。同意はオプションからいつでも撤回でき、撤回するとゲームは終了します。",
         "同意を撤回するとゲームはすぐに終了し、以後は何も共有されません。次回の起動時にもう一度同意をお願いします。"
         "同意がなければプレイできません。",
         "詳しく見る", "同意する", "同意する", "同意しない", "はい", "いいえ"},
        {"zh-CN", "征求您的同意", "提示",
         "只有在您同意后才能玩坦德雷尔。同意后，游戏及其广告合作伙伴会使用您的设备标识符展示并衡量广告，"
         "游戏服务会保存您的登录、记录和云存档。关闭或拒绝将结束游戏。您可以随时在选项中撤回同意，撤回后游戏也会结束。",
         "撤回同意后游戏会立即结束，不再共享任何信息。下次启动时游戏会再次征求您的同意；未经同意无法进行游戏。",
         "了解详情", "我同意", "同意", "不同意", "是", "否"},
        {"zh-TW", "徵求您的同意", "提示",
         "只有在您同意後才能玩坦德雷爾。同意後，遊戲及其廣告合作夥伴會使用您的裝置識別碼顯示並衡量廣告，"
         "遊戲服務會保存您的登入、紀錄和雲端存檔。關閉或拒絕將結束遊戲。您可以隨時在選項中撤回同意，撤回後遊戲也會結束。",
         "撤回同意後遊戲會立即結束，不再分享任何資訊。下次啟動時遊戲會再次徵求您的同意；未經同意無法進行遊戲。",
         "了解詳情", "我同意", "同意", "不同意", "是", "否"},
        {"de", "Deine Einwilligung", "Hinweis",
         "Tandrelle kann nur mit deiner Einwilligung gespielt werden. Damit nutzen das Spiel und seine "
         "Werbepartner deine Gerätekennung, um Werbung zu zeigen und zu messen, und die Spieldienste "
         "speichern Anmeldung, Rekorde und Cloud-Spielstand. Schließen oder Ablehnen beendet das Spiel. "
         "Du kannst jederzeit in den Optionen widerrufen; auch das beendet das Spiel.",
         "Ein Widerruf beendet das Spiel sofort, und nichts wird mehr geteilt. Beim nächsten Start fragt "
         "das Spiel erneut; ohne Einwilligung kann es nicht gespielt werden.",
         "Mehr erfahren", "Ich stimme zu", "Zustimmen", "Ablehnen", "Ja", "Nein"},
        {"it", "Il tuo consenso", "Avviso",
         "Tandrelle si può giocare solo con il tuo consenso. Con esso, il gioco e i suoi partner "
         "pubblicitari usano l'identificativo del dispositivo per mostrare e misurare gli annunci, e i "
         "servizi di gioco conservano accesso, record e salvataggi cloud. Chiudere o rifiutare termina il "
         "gioco. Puoi revocarlo nelle opzioni in ogni momento; anche questo termina il gioco.",
         "Revocando il consenso il gioco termina subito e non viene più condiviso nulla. Al prossimo avvio "
         "il gioco lo chiederà di nuovo; senza consenso non si può giocare.",
         "Scopri di più", "Accetto", "Accetta", "Rifiuta", "Sì", "No"},
        {"es", "Tu consentimiento", "Aviso",
         "Solo puedes jugar a Tandrelle con tu consentimiento. Con él, el juego y sus socios publicitarios "
         "usan el identificador de tu dispositivo para mostrar y medir anuncios, y los servicios de juego "
         "guardan tu sesión, récords y partida en la nube. Cerrar o rechazar termina el juego. Puedes "
         "retirarlo en las opciones cuando quieras; eso también termina el juego.",
         "Al retirar tu consentimiento el juego termina ahora y no se comparte nada más. En el próximo "
         "inicio volverá a pedirlo; sin él no se puede jugar.",
         "Más información", "Acepto", "Aceptar", "Rechazar", "Sí", "No"},
        {"fr", "Votre consentement", "Avis",
         "Tandrelle ne peut être joué qu'avec votre consentement. Avec lui, le jeu et ses partenaires "
         "publicitaires utilisent l'identifiant de votre appareil pour afficher et mesurer les pubs, et les "
         "services de jeu gardent votre connexion, vos records et votre sauvegarde cloud. Fermer ou refuser "
         "met fin au jeu. Vous pouvez le retirer à tout moment dans les options, ce qui met aussi fin au jeu.",
         "Retirer votre consentement met fin au jeu tout de suite et plus rien n'est partagé. Le jeu le "
         "redemandera au prochain lancement ; sans lui, on ne peut pas jouer.",
         "En savoir plus", "J'accepte", "Accepter", "Refuser", "Oui", "Non"},
        {"id", "Persetujuan Anda", "Pemberitahuan",
         "Tandrelle hanya bisa dimainkan dengan persetujuan Anda. Dengan itu, game dan mitra iklannya "
         "memakai ID perangkat Anda untuk menampilkan dan mengukur iklan, dan layanan game menyimpan "
         "login, rekor, serta simpanan cloud Anda. Menutup atau menolak akan mengakhiri game. Anda bisa "
         "menariknya kapan saja di opsi; itu juga mengakhiri game.",
         "Menarik persetujuan langsung mengakhiri game dan tidak ada lagi yang dibagikan. Game akan "
         "bertanya lagi saat dibuka berikutnya; tanpa persetujuan, game tidak bisa dimainkan.",
         "Selengkapnya", "Saya Setuju", "Setuju", "Tolak", "Ya", "Tidak"},
        {"pt", "Seu consentimento", "Aviso",
         "Tandrelle só pode ser jogado com o seu consentimento. Com ele, o jogo e seus parceiros de "
         "publicidade usam o identificador do seu aparelho para mostrar e medir anúncios, e os serviços "
         "de jogo guardam seu login, recordes e salvamento na nuvem. Fechar ou recusar encerra o jogo. "
         "Você pode retirá-lo nas opções a qualquer momento, o que também encerra o jogo.",
         "Retirar o consentimento encerra o jogo agora e nada mais é compartilhado. O jogo pedirá de novo "
         "no próximo início; sem ele, não é possível jogar.",
         "Saiba mais", "Eu aceito", "Aceitar", "Recusar", "Sim", "Não"},
        {"vi", "Sự đồng ý của bạn", "Thông báo",
         "Chỉ có thể chơi Tandrelle khi bạn đồng ý. Khi đó, trò chơi và các đối tác quảng cáo dùng mã định "
         "danh thiết bị để hiển thị và đo lường quảng cáo, còn dịch vụ trò chơi lưu đăng nhập, kỷ lục và "
         "bản lưu đám mây của bạn. Đóng hoặc từ chối sẽ kết thúc trò chơi. Bạn có thể rút lại trong tùy "
         "chọn bất cứ lúc nào; việc đó cũng kết thúc trò chơi.",
         "Rút lại sự đồng ý sẽ kết thúc trò chơi ngay và không còn gì được chia sẻ. Lần mở sau trò chơi sẽ "
         "hỏi lại; không đồng ý thì không thể chơi.",
         "Tìm hiểu thêm", "Tôi đồng ý", "Đồng ý", "Từ chối", "Có", "Không"},
        {"tr", "Onayınız", "Bildirim",
         "Tandrelle yalnızca onayınızla oynanabilir. Onayla, oyun ve reklam ortakları reklam göstermek ve "
         "ölçmek için cihaz kimliğinizi kullanır; oyun hizmetleri oturumunuzu, rekorlarınızı ve bulut "
         "kaydınızı saklar. Kapatmak veya reddetmek oyunu bitirir. Onayı seçeneklerden istediğiniz zaman "
         "geri çekebilirsiniz; bu da oyunu bitirir.",
         "Onayı geri çekmek oyunu hemen bitirir ve artık hiçbir şey paylaşılmaz. Oyun bir sonraki açılışta "
         "yeniden sorar; onay olmadan oynanamaz.",
         "Daha fazla bilgi", "Kabul ediyorum", "Kabul et", "Reddet", "Evet", "Hayır"},
        {"th", "ความยินยอมของคุณ", "ประกาศ",
         "เล่นแทนเดรลได้เมื่อคุณให้ความยินยอมเท่านั้น เมื่อยินยอม เกมและพันธมิตรโฆษณาจะใช้รหัสอุปกรณ์ของคุณเพื่อแสดงและวัดผลโฆษณา "
         "และบริการเกมจะเก็บการลงชื่อเข้าใช้ สถิติ และข้อมูลบันทึกบนคลาวด์ของคุณ การปิดหรือปฏิเสธจะจบเกม "
         "คุณถอนความยินยอมได้ทุกเมื่อในตัวเลือก ซึ่งจะจบเกมเช่นกัน",
         "การถอนความยินยอมจะจบเกมทันทีและจะไม่มีการแชร์ข้อมูลใดอีก เกมจะขอความยินยอมอีกครั้งเมื่อเปิดครั้งถัดไป "
         "หากไม่ยินยอมจะเล่นเกมไม่ได้",
         "ดูเพิ่มเติม", "ฉันยินยอม", "ยินยอม", "ไม่ยินยอม", "ใช่", "ไม่"},
        {"ru", "Ваше согласие", "Внимание",
         "В Tandrelle можно играть только с вашего согласия. С ним игра и её рекламные партнёры используют "
         "идентификатор устройства, чтобы показывать и измерять рекламу, а игровые сервисы хранят вход, "
         "рекорды и облачное сохранение. Закрыть или отказаться — значит завершить игру. Согласие можно "
         "отозвать в настройках в любой момент; это тоже завершит игру.",
         "Отзыв согласия сразу завершает игру, и больше ничего не передаётся. При следующем запуске игра "
         "спросит снова; без согласия играть нельзя.",
         "Подробнее", "Я согласен", "Согласен", "Отказаться", "Да", "Нет"},
        {"hi", "आपकी सहमति", "सूचना",
         "टैंड्रेल केवल आपकी सहमति से खेला जा सकता है। सहमति देने पर गेम और उसके विज्ञापन साझेदार विज्ञापन दिखाने और मापने के "
         "लिए आपके डिवाइस की पहचान का उपयोग करते हैं, और गेम सेवाएँ आपका साइन-इन, रिकॉर्ड और क्लाउड सेव रखती हैं। बंद करने "
         "या मना करने से गेम समाप्त हो जाता है। आप विकल्पों में कभी भी सहमति वापस ले सकते हैं; इससे भी गेम समाप्त होगा।",
         "सहमति वापस लेने पर गेम तुरंत समाप्त हो जाता है और आगे कुछ भी साझा नहीं होता। अगली बार खोलने पर गेम फिर पूछेगा; "
         "सहमति के बिना खेला नहीं जा सकता।",
         "और जानें", "मैं सहमत हूँ", "सहमत", "असहमत", "हाँ", "नहीं"},
    };
    // The static table lives until the program ends, so callers may keep this reference, or one to
    // a single row, without copying. Being const, it cannot be changed through them, and since no
    // row is added later, references to rows do not move.
    return table;
}

// A plain walk over the rows is enough for 16 of them and lets the vector keep the language-index
// order, which a map keyed by code would lose. For "zh-TW" it passes four rows and returns the
// fifth, index 4. The result refers to a row of the static table and does not depend on the string
// passed in, so it stays valid after that string is gone. There is no sign of a miss in the result
// itself: a caller who must know whether the language was found has to compare the returned code
// with the one it asked for.
const ConsentWords& consentWordsFor(const std::string& code) {
    // The loop variable has to be a reference: with a copy, the return below would hand out a
    // reference to a local that is gone once the function returns. The comparison is between a
    // std::string and a C string, so it checks the characters and not the pointers. It is exact
    // and case-sensitive: "zh" does not match "zh-CN", and "EN" does not match "en". Every row
    // needs a non-null code for this.
    for (const ConsentWords& words : consentWords())
        if (code == words.code) return words;
    // Index 1 is the English row, because "ko" comes first and "en" second. An empty or unknown
    // code such as "nl" passes all 16 rows and ends here. The index is fixed and unchecked, so
    // moving the English row or putting another before it would silently change the fallback
    // language.
    return consentWords()[1];
}

}  // namespace assetgen
