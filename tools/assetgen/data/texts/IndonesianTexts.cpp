/*
 * Provides the Indonesian wording for the "id" entry of languageTexts(), where "id" is the
 * language code and has nothing to do with text ids. The compiler checks only that the elements
 * are strings and that there are not too many of them; whether a sentence stands at the right id
 * depends wholly on keeping the order of the other lists.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// The strings take ids 0 to 35 in turn. Cancel, id 1, is "Batal" and the undo item, id 23, is
// "Urung", two different words that keep the button and the item apart. Numbers are written as
// words within the sentences: by id 21 a block showing 30 would drop to 20, and by id 22 a player
// with 20 balls would gain 10 + 10 = 20. No value is filled in at run time.
const TextList indonesianTexts = {
    "OK",
    "Batal",
    "Memuat…",
    "Rubi tidak cukup. Dapatkan lagi dari hadiah, peti harta, atau iklan berhadiah!",
    "Pembelian berhasil!",
    "Pembelian tidak dapat diselesaikan.",
    "Suka Tandrelle? Beri kami nilai di toko!",
    "Progres permainan ini akan hilang. Kamu yakin?",
    "Ingin keluar dari permainan?",
    "Lawanmu ingin tanding ulang!",
    "Lawanmu telah meninggalkan pertandingan.",
    "Periksa koneksi jaringanmu.",
    "Berhasil masuk ke layanan game.",
    "Tidak dapat masuk ke layanan game.",
    "Tidak ada rubi yang diterima.",
    "Kamu menerima rubi!",
    "Tahap selesai!",
    "Rekor baru!",
    "Seret di papan atau geser bilah di bawah untuk membidik, lalu angkat jari untuk menembak. Garis titik-titik menunjukkan lintasannya.",
    "Setiap pukulan mengurangi satu poin dari balok, dan balok pecah di angka nol. Pecahkan banyak sekaligus untuk kombo besar!",
    "Setelah bola terakhir mendarat, semua balok turun satu baris. Jika balok mencapai garis bawah, permainan berakhir.",
    "Petir: menyambar semua balok di papan dan mengurangi angkanya menjadi dua pertiga.",
    "Bola tambahan: tembakan berikutnya mendapat setengah jumlah bolamu, ditambah sepuluh.",
    "Urung: membatalkan tembakan yang sedang berjalan dan mengembalikan papan seperti sebelumnya.",
    "Jatuhkan: langsung mengakhiri tembakan yang lama. Bola kembali dan balok turun.",
    "Skor mengisi meteran bintang: satu bintang untuk menyelesaikan tahap, dua dan tiga saat mencapai tandanya.",
    "Kumpulkan rubi dan beli bola baru di toko: lima bentuk dalam lima ukuran.",
    "Bom baris: saat pecah, meledakkan semua balok di barisnya.",
    "Bom kolom: saat pecah, meledakkan semua balok di kolomnya.",
    "Bom area: saat pecah, meledakkan delapan balok di sekitarnya.",
    "Bom silang: saat pecah, meledakkan seluruh baris dan kolomnya.",
    "Laser baris: setiap bola yang menyentuhnya menyerang semua balok di barisnya.",
    "Laser kolom: setiap bola yang menyentuhnya menyerang semua balok di kolomnya.",
    "Laser silang: setiap bola yang menyentuhnya menyerang baris dan kolomnya.",
    "Penyebar: bola yang menyentuhnya terpental ke atas ke arah acak.",
    "Lanjutkan? Bersihkan tiga baris terbawah dan main terus!",
};

}  // namespace assetgen
