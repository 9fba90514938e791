/*
 * Supplies the Turkish wording, which languageTexts() offers under "tr". Turkish has a dotted and
 * a dotless i as separate letters, seen here in "İptal" and "Satın", so changing the case of these
 * texts with plain ASCII or English rules would give wrong letters. The strings are therefore best
 * kept in exactly the case in which they are to appear.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// The lines fill ids 0 to 35 in order. In id 6 the game's name carries a case ending after the
// apostrophe, chosen to suit the sound of that name, so putting another name in its place may call
// for another ending. Id 21 expresses two thirds as "üçte ikiye", with the denominator first,
// which is normal word order and not a swapped fraction: 30 would become 20, just as in the
// English text.
const TextList turkishTexts = {
    "Tamam",
    "İptal",
    "Yükleniyor…",
    "Yeterli yakut yok. Hediyelerden, hazine sandığından veya ödüllü reklamdan daha fazlasını al!",
    "Satın alma tamamlandı!",
    "Satın alma tamamlanamadı.",
    "Tandrelle'i beğendin mi? Mağazada bizi puanla!",
    "Bu oyundaki ilerlemen kaybolacak. Emin misin?",
    "Oyundan çıkmak istiyor musun?",
    "Rakibin rövanş istiyor!",
    "Rakibin maçtan ayrıldı.",
    "Lütfen ağ bağlantını kontrol et.",
    "Oyun hizmetlerinde oturum açıldı.",
    "Oyun hizmetlerinde oturum açılamadı.",
    "Hiç yakut alınmadı.",
    "Yakut kazandın!",
    "Bölüm tamamlandı!",
    "Yeni rekor!",
    "Nişan almak için tahtada sürükle ya da alttaki çubuğu kaydır, atış için parmağını kaldır. Noktalı çizgi yolu gösterir.",
    "Her vuruş bloktan bir puan düşer, sıfırda blok kırılır. Tek atışta çok blok kırarak büyük kombo yap!",
    "Son top yere düşünce tüm bloklar bir sıra aşağı iner. Bir blok alt çizgiye ulaşırsa oyun biter.",
    "Şimşek: tahtadaki tüm bloklara çarpar ve sayılarını üçte ikiye düşürür.",
    "Ek toplar: sonraki atışına, topların yarısı kadar artı on top eklenir.",
    "Geri al: uçuştaki atışı iptal eder ve tahtayı atıştan önceki hâline getirir.",
    "Bırak: uzun bir atışı hemen bitirir. Toplar döner ve bloklar aşağı iner.",
    "Puanın yıldız çubuğunu doldurur: bölümü geçince bir yıldız, işaretlere ulaşınca iki ve üç yıldız.",
    "Yakut topla ve mağazadan yeni toplar al: beş şekil, beş boyut.",
    "Yatay bomba: kırılınca sırasındaki tüm blokları patlatır.",
    "Dikey bomba: kırılınca sütunundaki tüm blokları patlatır.",
    "Alan bombası: kırılınca çevresindeki sekiz bloğu patlatır.",
    "Artı bomba: kırılınca sırasını ve sütununu baştan sona patlatır.",
    "Yatay lazer: ona dokunan her top, sırasındaki tüm bloklara vurur.",
    "Dikey lazer: ona dokunan her top, sütunundaki tüm bloklara vurur.",
    "Artı lazer: ona dokunan her top, sırasına ve sütununa vurur.",
    "Dağıtıcı: ona dokunan toplar rastgele bir yöne, yukarı doğru fırlar.",
    "Devam edilsin mi? En alttaki üç sırayı temizle ve oynamaya devam et!",
};

}  // namespace assetgen
