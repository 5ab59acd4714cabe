// Texts of the house adverts (the game's promotions of its own features), in language order.
#include "ui/localisation/AllLanguagesContent.h"

namespace localisation::detail {

void FillAdsTexts(AllLanguages& t) {
  t.adsAdvert = {
      "ADVERT",  // EN
      "РЕКЛАМА",  // RU
      "PUBLICITÉ",  // FR
      "WERBUNG",  // DE
      "ANUNCIO",  // ES
      "ANÚNCIO",  // PT
      "إعلان",  // SA
      "広告",  // JP
      "광고",  // KR
      "广告",  // CN
      "QUẢNG CÁO",  // VN
  };
  t.adsRewardIn = {
      "Reward in",  // EN
      "Награда через",  // RU
      "Récompense dans",  // FR
      "Belohnung in",  // DE
      "Recompensa en",  // ES
      "Recompensa em",  // PT
      "المكافأة خلال",  // SA
      "報酬まで",  // JP
      "보상까지",  // KR
      "奖励倒计时",  // CN
      "Nhận thưởng sau",  // VN
  };
  t.adsClosesIn = {
      "Closes in",  // EN
      "Закроется через",  // RU
      "Se ferme dans",  // FR
      "Schließt in",  // DE
      "Se cierra en",  // ES
      "Fecha em",  // PT
      "يُغلق خلال",  // SA
      "閉じるまで",  // JP
      "닫힐 때까지",  // KR
      "关闭倒计时",  // CN
      "Đóng sau",  // VN
  };
  t.adsWatchToEnd = {
      "Watch to the end for your reward",  // EN
      "Досмотрите до конца, чтобы получить награду",  // RU
      "Regardez jusqu'au bout pour votre récompense",  // FR
      "Bis zum Ende ansehen für die Belohnung",  // DE
      "Mira hasta el final para tu recompensa",  // ES
      "Assista até o fim para ganhar a recompensa",  // PT
      "شاهد حتى النهاية لتحصل على مكافأتك",  // SA
      "最後まで見ると報酬がもらえます",  // JP
      "끝까지 보면 보상을 받아요",  // KR
      "看完即可获得奖励",  // CN
      "Xem đến hết để nhận thưởng",  // VN
  };
  t.adsPromoCharacter = {
      "New runners are waiting for you!",  // EN
      "Новые бегуны ждут тебя!",  // RU
      "De nouveaux coureurs t'attendent !",  // FR
      "Neue Läufer warten auf dich!",  // DE
      "¡Nuevos corredores te esperan!",  // ES
      "Novos corredores esperam por você!",  // PT
      "عدّاؤون جدد بانتظارك!",  // SA
      "新しいランナーが待っています！",  // JP
      "새로운 러너가 기다리고 있어요!",  // KR
      "新的跑者在等你！",  // CN
      "Những tay chạy mới đang chờ bạn!",  // VN
  };
  t.adsPromoBoard = {
      "Ride a brand-new hoverboard!",  // EN
      "Прокатись на новом ховерборде!",  // RU
      "Monte sur un tout nouvel hoverboard !",  // FR
      "Fahr ein brandneues Hoverboard!",  // DE
      "¡Súbete a un hoverboard nuevo!",  // ES
      "Ande num hoverboard novinho!",  // PT
      "اركب لوح تزلج طائر جديدًا!",  // SA
      "新しいホバーボードに乗ろう！",  // JP
      "새 호버보드를 타 보세요!",  // KR
      "骑上全新的悬浮滑板！",  // CN
      "Lướt ván bay hoàn toàn mới!",  // VN
  };
  t.adsPromoShop = {
      "Power up in the shop!",  // EN
      "Усиливайся в магазине!",  // RU
      "Deviens plus fort dans la boutique !",  // FR
      "Werde stärker im Shop!",  // DE
      "¡Mejora en la tienda!",  // ES
      "Fique mais forte na loja!",  // PT
      "عزّز قوتك في المتجر!",  // SA
      "ショップでパワーアップ！",  // JP
      "상점에서 파워업하세요!",  // KR
      "去商店升级吧！",  // CN
      "Nâng cấp trong cửa hàng!",  // VN
  };
}

}  // namespace localisation::detail
