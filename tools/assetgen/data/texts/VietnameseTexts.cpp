/*
 * Holds the Vietnamese wording for the "vi" entry of languageTexts(). Many of its letters carry a
 * tone mark on top of another accent and need several bytes in UTF-8, so cutting a text at a byte
 * count can split a letter. A font that shows this list needs those accented letters as well,
 * which the plain ASCII range does not contain.
 */
#include "tools/assetgen/data/texts/TextTable.h"

namespace assetgen {

// Ids 0 to 35 are assigned by line order. "Hủy" is the cancel label at id 1, while the undo item
// at id 23 is named "Hoàn tác" and uses "hủy" only as a verb in its explanation. The word "khối"
// means a block throughout, also in the spreader's name at id 34, so a new term for blocks would
// have to be carried through the help pages and the special blocks alike.
const TextList vietnameseTexts = {
    "OK",
    "Hủy",
    "Đang tải…",
    "Không đủ hồng ngọc. Hãy nhận thêm từ quà tặng, rương kho báu hoặc quảng cáo có thưởng!",
    "Mua thành công!",
    "Không thể hoàn tất giao dịch.",
    "Bạn thích Tandrelle chứ? Hãy đánh giá chúng tôi trên cửa hàng!",
    "Tiến trình của ván này sẽ bị mất. Bạn chắc chứ?",
    "Bạn có muốn thoát trò chơi không?",
    "Đối thủ muốn đấu lại!",
    "Đối thủ đã rời trận đấu.",
    "Vui lòng kiểm tra kết nối mạng.",
    "Đã đăng nhập dịch vụ trò chơi.",
    "Không thể đăng nhập dịch vụ trò chơi.",
    "Không nhận được hồng ngọc nào.",
    "Bạn đã nhận được hồng ngọc!",
    "Qua màn!",
    "Kỷ lục mới!",
    "Kéo trên bàn chơi hoặc trượt thanh bên dưới để ngắm, rồi nhấc ngón tay để bắn. Đường chấm chấm cho thấy đường bay.",
    "Mỗi lần trúng, số trên khối giảm một và khối vỡ khi về không. Phá nhiều khối trong một lượt để có combo lớn!",
    "Khi quả bóng cuối cùng rơi xuống, mọi khối hạ xuống một hàng. Nếu một khối chạm vạch đáy, trò chơi kết thúc.",
    "Sấm sét: đánh vào mọi khối trên bàn và giảm số của chúng còn hai phần ba.",
    "Bóng thêm: lượt bắn sau được thêm một nửa số bóng bạn có, cộng mười.",
    "Hoàn tác: hủy lượt bắn đang bay và đưa bàn chơi về như trước khi bắn.",
    "Thả bóng: kết thúc ngay một lượt bắn dài. Bóng quay về và các khối hạ xuống.",
    "Điểm số lấp đầy thanh sao: một sao khi qua màn, hai và ba sao khi chạm các mốc.",
    "Thu thập hồng ngọc để mua bóng mới trong cửa hàng: năm hình dạng, năm kích cỡ.",
    "Bom ngang: khi vỡ, phá hủy mọi khối trên cùng hàng.",
    "Bom dọc: khi vỡ, phá hủy mọi khối trên cùng cột.",
    "Bom vùng: khi vỡ, phá hủy tám khối xung quanh.",
    "Bom chữ thập: khi vỡ, phá hủy cả hàng và cột của nó.",
    "Tia ngang: mỗi quả bóng chạm vào sẽ tấn công mọi khối trên cùng hàng.",
    "Tia dọc: mỗi quả bóng chạm vào sẽ tấn công mọi khối trên cùng cột.",
    "Tia chữ thập: mỗi quả bóng chạm vào sẽ tấn công cả hàng và cột.",
    "Khối phân tán: bóng chạm vào sẽ bật lên theo một hướng ngẫu nhiên.",
    "Chơi tiếp? Xóa ba hàng dưới cùng và tiếp tục!",
};

}  // namespace assetgen
