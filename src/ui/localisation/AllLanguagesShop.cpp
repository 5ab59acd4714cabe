// Texts of the shop, the reward and new-record pages and the local reminder, in language order.
#include "ui/localisation/AllLanguagesContent.h"

namespace localisation::detail {
namespace {

// Tabs, buttons and status labels of the shop page.
void FillShopPage(AllLanguages& t) {
  t.shopButtonBuy = {
      "BUY",  // EN
      "КУПИТЬ",  // RU
      "ACHETER",  // FR
      "KAUFEN",  // DE
      "COMPRAR",  // ES
      "COMPRAR",  // PT
      "شراء",  // SA
      "購入",  // JP
      "구매",  // KR
      "购买",  // CN
      "MUA",  // VN
  };
  t.shopBuyItem = {
      "BUY ITEMS",  // EN
      "КУПИТЬ ПРЕДМЕТЫ",  // RU
      "ACHETER DES OBJETS",  // FR
      "ITEMS KAUFEN",  // DE
      "COMPRAR OBJETOS",  // ES
      "COMPRAR ITENS",  // PT
      "شراء العناصر",  // SA
      "アイテム購入",  // JP
      "아이템 구매",  // KR
      "购买道具",  // CN
      "MUA VẬT PHẨM",  // VN
  };
  t.shopUpgrades = {
      "UPGRADES",  // EN
      "УЛУЧШЕНИЯ",  // RU
      "AMÉLIORATIONS",  // FR
      "UPGRADES",  // DE
      "MEJORAS",  // ES
      "MELHORIAS",  // PT
      "الترقيات",  // SA
      "アップグレード",  // JP
      "업그레이드",  // KR
      "升级",  // CN
      "NÂNG CẤP",  // VN
  };
  t.shopBuyCoin = {
      "BUY COINS",  // EN
      "КУПИТЬ МОНЕТЫ",  // RU
      "ACHETER DES PIÈCES",  // FR
      "MÜNZEN KAUFEN",  // DE
      "COMPRAR MONEDAS",  // ES
      "COMPRAR MOEDAS",  // PT
      "شراء العملات",  // SA
      "コイン購入",  // JP
      "코인 구매",  // KR
      "购买金币",  // CN
      "MUA XU",  // VN
  };
  t.shopBuyKey = {
      "BUY KEYS",  // EN
      "КУПИТЬ КЛЮЧИ",  // RU
      "ACHETER DES CLÉS",  // FR
      "SCHLÜSSEL KAUFEN",  // DE
      "COMPRAR LLAVES",  // ES
      "COMPRAR CHAVES",  // PT
      "شراء المفاتيح",  // SA
      "キー購入",  // JP
      "열쇠 구매",  // KR
      "购买钥匙",  // CN
      "MUA CHÌA KHÓA",  // VN
  };
  t.shopSingleUse = {
      "SINGLE USE",  // EN
      "ОДНОРАЗОВЫЕ",  // RU
      "USAGE UNIQUE",  // FR
      "EINMALIG",  // DE
      "UN SOLO USO",  // ES
      "USO ÚNICO",  // PT
      "استخدام واحد",  // SA
      "使い切り",  // JP
      "일회용",  // KR
      "一次性",  // CN
      "DÙNG MỘT LẦN",  // VN
  };
  // Followed by a space and the amount owned.
  t.shopTotal = {
      "Total:",  // EN
      "Всего:",  // RU
      "Total :",  // FR
      "Gesamt:",  // DE
      "Total:",  // ES
      "Total:",  // PT
      "المجموع:",  // SA
      "合計：",  // JP
      "합계:",  // KR
      "总计：",  // CN
      "Tổng:",  // VN
  };
  t.shopUseRight = {
      "Use right after purchase",  // EN
      "Используется сразу после покупки",  // RU
      "Utilisé dès l'achat",  // FR
      "Sofort nach dem Kauf aktiv",  // DE
      "Se usa justo después de comprar",  // ES
      "Usado logo após a compra",  // PT
      "يُستخدم فور الشراء",  // SA
      "購入後すぐに使用",  // JP
      "구매 즉시 사용",  // KR
      "购买后立即使用",  // CN
      "Dùng ngay sau khi mua",  // VN
  };
  t.shopNotEnough = {
      "Not enough coin",  // EN
      "Недостаточно монет",  // RU
      "Pas assez de pièces",  // FR
      "Nicht genug Münzen",  // DE
      "No tienes suficientes monedas",  // ES
      "Moedas insuficientes",  // PT
      "لا توجد عملات كافية",  // SA
      "コインが足りません",  // JP
      "코인이 부족합니다",  // KR
      "金币不足",  // CN
      "Không đủ xu",  // VN
  };
  t.shopMaxLevel = {
      "Maximum level",  // EN
      "Максимальный уровень",  // RU
      "Niveau maximum",  // FR
      "Höchststufe",  // DE
      "Nivel máximo",  // ES
      "Nível máximo",  // PT
      "المستوى الأقصى",  // SA
      "最大レベル",  // JP
      "최대 레벨",  // KR
      "已达最高等级",  // CN
      "Cấp độ tối đa",  // VN
  };
  t.shopMaxNumber = {
      "Maximum number",  // EN
      "Максимальное количество",  // RU
      "Nombre maximum",  // FR
      "Höchstanzahl",  // DE
      "Cantidad máxima",  // ES
      "Quantidade máxima",  // PT
      "الحد الأقصى للعدد",  // SA
      "最大数",  // JP
      "최대 수량",  // KR
      "已达最大数量",  // CN
      "Số lượng tối đa",  // VN
  };
  // A purchase note reads start + amount + the coin or key ending.
  t.shopStartPurchase = {
      "You will have",  // EN
      "У вас будет",  // RU
      "Vous aurez",  // FR
      "Du bekommst",  // DE
      "Tendrás",  // ES
      "Você terá",  // PT
      "سيكون لديك",  // SA
      "購入後すぐに",  // JP
      "구매 즉시",  // KR
      "购买后立即获得",  // CN
      "Bạn sẽ có",  // VN
  };
  t.shopEndCoinPurchase = {
      "coins right after the purchase.",  // EN
      "монет сразу после покупки.",  // RU
      "pièces juste après l'achat.",  // FR
      "Münzen direkt nach dem Kauf.",  // DE
      "monedas justo después de la compra.",  // ES
      "moedas logo após a compra.",  // PT
      "عملة فور الشراء.",  // SA
      "コインが手に入ります。",  // JP
      "코인을 받게 됩니다.",  // KR
      "金币。",  // CN
      "xu ngay sau khi mua.",  // VN
  };
  t.shopEndKeysPurchase = {
      "keys right after the purchase.",  // EN
      "ключей сразу после покупки.",  // RU
      "clés juste après l'achat.",  // FR
      "Schlüssel direkt nach dem Kauf.",  // DE
      "llaves justo después de la compra.",  // ES
      "chaves logo após a compra.",  // PT
      "مفتاح فور الشراء.",  // SA
      "キーが手に入ります。",  // JP
      "열쇠를 받게 됩니다.",  // KR
      "把钥匙。",  // CN
      "chìa khóa ngay sau khi mua.",  // VN
  };
}

// Names of the shop's items, power-ups and upgrades.
void FillShopItems(AllLanguages& t) {
  t.shopHoverboard = {
      "HOVERBOARD",  // EN
      "ХОВЕРБОРД",  // RU
      "HOVERBOARD",  // FR
      "HOVERBOARD",  // DE
      "HOVERBOARD",  // ES
      "HOVERBOARD",  // PT
      "الهوفربورد",  // SA
      "ホバーボード",  // JP
      "호버보드",  // KR
      "悬浮滑板",  // CN
      "VÁN TRƯỢT BAY",  // VN
  };
  t.shopChestBox = {
      "CHEST BOX",  // EN
      "СУНДУК",  // RU
      "COFFRE",  // FR
      "SCHATZTRUHE",  // DE
      "COFRE",  // ES
      "BAÚ",  // PT
      "صندوق الكنز",  // SA
      "宝箱",  // JP
      "보물 상자",  // KR
      "宝箱",  // CN
      "RƯƠNG BÁU",  // VN
  };
  t.shopHeadStart = {
      "HEADSTART",  // EN
      "БЫСТРЫЙ СТАРТ",  // RU
      "DÉPART LANCÉ",  // FR
      "BLITZSTART",  // DE
      "SALIDA RÁPIDA",  // ES
      "LARGADA RÁPIDA",  // PT
      "بداية سريعة",  // SA
      "ヘッドスタート",  // JP
      "헤드스타트",  // KR
      "冲刺起跑",  // CN
      "KHỞI ĐẦU NHANH",  // VN
  };
  t.shopScoreBooster = {
      "SCOREBOOSTER",  // EN
      "УСИЛИТЕЛЬ ОЧКОВ",  // RU
      "BOOST DE SCORE",  // FR
      "PUNKTEBOOSTER",  // DE
      "POTENCIADOR DE PUNTOS",  // ES
      "TURBO DE PONTOS",  // PT
      "معزز النقاط",  // SA
      "スコアブースター",  // JP
      "점수 부스터",  // KR
      "分数加成",  // CN
      "TĂNG ĐIỂM",  // VN
  };
  t.shopJetpack = {
      "JETPACK",  // EN
      "ДЖЕТПАК",  // RU
      "JETPACK",  // FR
      "JETPACK",  // DE
      "JETPACK",  // ES
      "JETPACK",  // PT
      "الحقيبة النفاثة",  // SA
      "ジェットパック",  // JP
      "제트팩",  // KR
      "喷气背包",  // CN
      "BA LÔ PHẢN LỰC",  // VN
  };
  t.shopSneaker = {
      "SUPER SNEAKER",  // EN
      "СУПЕРКРОССОВКИ",  // RU
      "SUPER BASKETS",  // FR
      "SUPER-SNEAKER",  // DE
      "SUPERZAPATILLAS",  // ES
      "SUPERTÊNIS",  // PT
      "الحذاء الخارق",  // SA
      "スーパースニーカー",  // JP
      "슈퍼 스니커즈",  // KR
      "超级跑鞋",  // CN
      "GIÀY SIÊU TỐC",  // VN
  };
  t.shopCoinMagnet = {
      "COIN MAGNET",  // EN
      "МАГНИТ ДЛЯ МОНЕТ",  // RU
      "AIMANT À PIÈCES",  // FR
      "MÜNZMAGNET",  // DE
      "IMÁN DE MONEDAS",  // ES
      "ÍMÃ DE MOEDAS",  // PT
      "مغناطيس العملات",  // SA
      "コインマグネット",  // JP
      "코인 자석",  // KR
      "金币磁铁",  // CN
      "NAM CHÂM HÚT XU",  // VN
  };
  t.shop2xMultiplier = {
      "2X MULTIPLIER",  // EN
      "МНОЖИТЕЛЬ 2X",  // RU
      "MULTIPLICATEUR 2X",  // FR
      "2X-MULTIPLIKATOR",  // DE
      "MULTIPLICADOR 2X",  // ES
      "MULTIPLICADOR 2X",  // PT
      "مضاعف 2X",  // SA
      "2Xマルチプライヤー",  // JP
      "2X 배율",  // KR
      "2X 倍增器",  // CN
      "HỆ SỐ NHÂN 2X",  // VN
  };
  t.shopHoverbike = {
      "HOVERBIKE",  // EN
      "ХОВЕРБАЙК",  // RU
      "HOVERBIKE",  // FR
      "HOVERBIKE",  // DE
      "HOVERBIKE",  // ES
      "HOVERBIKE",  // PT
      "الهوفربايك",  // SA
      "ホバーバイク",  // JP
      "호버바이크",  // KR
      "悬浮摩托",  // CN
      "XE BAY",  // VN
  };
}

// Descriptions under the shop's items.
void FillShopDetails(AllLanguages& t) {
  t.shopDetailUpgrades = {
      "Increase time to use",  // EN
      "Увеличивает время действия",  // RU
      "Augmente la durée d'utilisation",  // FR
      "Verlängert die Wirkungsdauer",  // DE
      "Aumenta el tiempo de uso",  // ES
      "Aumenta o tempo de uso",  // PT
      "يزيد مدة الاستخدام",  // SA
      "効果時間が延びる",  // JP
      "사용 시간 증가",  // KR
      "延长使用时间",  // CN
      "Tăng thời gian sử dụng",  // VN
  };
  t.shopDetailHoverboard = {
      "If you hit an object while riding a hoverboard, your run won't end.",  // EN
      "Если вы врежетесь в препятствие на ховерборде, забег не закончится.",  // RU
      "Si vous heurtez un obstacle en hoverboard, votre course ne s'arrête pas.",  // FR
      "Wenn du auf dem Hoverboard gegen ein Hindernis prallst, ist dein Lauf nicht vorbei.",  // DE
      "Si chocas con algo mientras vas en hoverboard, tu carrera no terminará.",  // ES
      "Se você bater em algo enquanto estiver no hoverboard, sua corrida não termina.",  // PT
      "إذا اصطدمت بعائق أثناء ركوب الهوفربورد فلن تنتهي جولتك.",  // SA
      "ホバーボードに乗っている間は、障害物にぶつかってもランが終わりません。",  // JP
      "호버보드를 타는 동안에는 장애물에 부딪혀도 달리기가 끝나지 않습니다.",  // KR
      "乘坐悬浮滑板时撞到障碍物，奔跑也不会结束。",  // CN
      "Nếu bạn va vào vật cản khi đang đi ván trượt bay, lượt chạy sẽ không kết thúc.",  // VN
  };
  t.shopDetailChestbox = {
      // EN
      "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards "
      "and more.",
      // RU
      "Это загадочный сундук со случайными призами внутри: монетами, ключами, ховербордами "
      "и не только.",
      // FR
      "C'est un coffre mystère qui contient des prix aléatoires : pièces, clés, hoverboards et "
      "plus encore.",
      // DE
      "Eine geheimnisvolle Schatztruhe voller zufälliger Preise wie Münzen, Schlüssel, "
      "Hoverboards und mehr.",
      // ES
      "Es un cofre misterioso con premios aleatorios dentro, como monedas, llaves, hoverboards "
      "y mucho más.",
      // PT
      "É um baú misterioso com prêmios aleatórios, como moedas, chaves, hoverboards e muito "
      "mais.",
      // SA
      "صندوق كنز غامض يحتوي على جوائز عشوائية مثل العملات والمفاتيح والهوفربورد والمزيد.",
      // JP
      "中身がランダムなミステリー宝箱。コイン、キー、ホバーボードなどが入っています。",
      // KR
      "코인, 열쇠, 호버보드 등 무작위 상품이 들어 있는 신비한 보물 상자입니다.",
      // CN
      "这是一个神秘宝箱，里面装有随机奖品，例如金币、钥匙、悬浮滑板等。",
      // VN
      "Đây là rương báu bí ẩn chứa các phần thưởng ngẫu nhiên như xu, chìa khóa, ván trượt bay "
      "và nhiều thứ khác.",
  };
  t.shopDetailHeadstart = {
      "Lets you use HOVERBIKE at any time.",  // EN
      "Позволяет использовать ХОВЕРБАЙК в любой момент.",  // RU
      "Permet d'utiliser la HOVERBIKE à tout moment.",  // FR
      "Damit kannst du das HOVERBIKE jederzeit nutzen.",  // DE
      "Te permite usar la HOVERBIKE en cualquier momento.",  // ES
      "Permite usar a HOVERBIKE a qualquer momento.",  // PT
      "يتيح لك استخدام الهوفربايك في أي وقت.",  // SA
      "いつでもホバーバイクを使えます。",  // JP
      "언제든지 호버바이크를 사용할 수 있습니다.",  // KR
      "可随时使用悬浮摩托。",  // CN
      "Cho phép bạn dùng XE BAY bất cứ lúc nào.",  // VN
  };
  t.shopDetailScoreBooster = {
      "Boost your score while running.",  // EN
      "Увеличивает ваш счёт во время бега.",  // RU
      "Augmente votre score pendant la course.",  // FR
      "Steigert deine Punkte beim Laufen.",  // DE
      "Aumenta tu puntuación mientras corres.",  // ES
      "Aumenta sua pontuação enquanto corre.",  // PT
      "يعزز نقاطك أثناء الجري.",  // SA
      "走っている間のスコアがアップします。",  // JP
      "달리는 동안 점수를 높여 줍니다.",  // KR
      "奔跑时提升你的分数。",  // CN
      "Tăng điểm của bạn khi đang chạy.",  // VN
  };
}

// Purchase packages and the five reward kinds (coins, keys, hoverboard, headstart, booster).
void FillPackagesAndRewards(AllLanguages& t) {
  t.shopPackage = {
      {
          "SMALL PACKAGE",  // EN
          "МАЛЫЙ НАБОР",  // RU
          "PETIT PACK",  // FR
          "KLEINES PAKET",  // DE
          "PAQUETE PEQUEÑO",  // ES
          "PACOTE PEQUENO",  // PT
          "الحزمة الصغيرة",  // SA
          "スモールパック",  // JP
          "소형 패키지",  // KR
          "小礼包",  // CN
          "GÓI NHỎ",  // VN
      },
      {
          "BIG PACKAGE",  // EN
          "БОЛЬШОЙ НАБОР",  // RU
          "GRAND PACK",  // FR
          "GROSSES PAKET",  // DE
          "PAQUETE GRANDE",  // ES
          "PACOTE GRANDE",  // PT
          "الحزمة الكبيرة",  // SA
          "ビッグパック",  // JP
          "대형 패키지",  // KR
          "大礼包",  // CN
          "GÓI LỚN",  // VN
      },
      {
          "LAVISH PACKAGE",  // EN
          "РОСКОШНЫЙ НАБОР",  // RU
          "PACK DE LUXE",  // FR
          "LUXUSPAKET",  // DE
          "PAQUETE DE LUJO",  // ES
          "PACOTE DE LUXO",  // PT
          "الحزمة الفاخرة",  // SA
          "ゴージャスパック",  // JP
          "호화 패키지",  // KR
          "豪华礼包",  // CN
          "GÓI XA HOA",  // VN
      },
  };
  t.otherNameItemBonus = {
      {
          "COIN PACKAGE",  // EN
          "НАБОР МОНЕТ",  // RU
          "PACK DE PIÈCES",  // FR
          "MÜNZPAKET",  // DE
          "PAQUETE DE MONEDAS",  // ES
          "PACOTE DE MOEDAS",  // PT
          "حزمة العملات",  // SA
          "コインパック",  // JP
          "코인 패키지",  // KR
          "金币礼包",  // CN
          "GÓI XU",  // VN
      },
      {
          "KEY PACKAGE",  // EN
          "НАБОР КЛЮЧЕЙ",  // RU
          "PACK DE CLÉS",  // FR
          "SCHLÜSSELPAKET",  // DE
          "PAQUETE DE LLAVES",  // ES
          "PACOTE DE CHAVES",  // PT
          "حزمة المفاتيح",  // SA
          "キーパック",  // JP
          "열쇠 패키지",  // KR
          "钥匙礼包",  // CN
          "GÓI CHÌA KHÓA",  // VN
      },
      t.shopHoverboard,
      t.shopHeadStart,
      t.shopScoreBooster,
  };
  t.otherInfoItemBonus = {
      {
          "You can use it to shop for items and upgrades.",  // EN
          "Тратьте их на предметы и улучшения в магазине.",  // RU
          "Utilisez-les pour acheter des objets et des améliorations.",  // FR
          "Damit kannst du Items und Upgrades kaufen.",  // DE
          "Úsalas para comprar objetos y mejoras.",  // ES
          "Use-as para comprar itens e melhorias.",  // PT
          "يمكنك استخدامها لشراء العناصر والترقيات.",  // SA
          "アイテムやアップグレードの購入に使えます。",  // JP
          "아이템과 업그레이드를 구매하는 데 사용할 수 있습니다.",  // KR
          "可用于购买道具和升级。",  // CN
          "Bạn có thể dùng để mua vật phẩm và nâng cấp.",  // VN
      },
      {
          "Helps you revive when you crash.",  // EN
          "Помогают продолжить забег после столкновения.",  // RU
          "Elles vous permettent de repartir après une chute.",  // FR
          "Damit machst du nach einem Unfall weiter.",  // DE
          "Te ayudan a revivir cuando chocas.",  // ES
          "Ajudam você a reviver quando bater.",  // PT
          "تساعدك على مواصلة الجري بعد الاصطدام.",  // SA
          "クラッシュしたときに復活できます。",  // JP
          "충돌했을 때 부활할 수 있게 도와줍니다.",  // KR
          "撞到障碍时帮助你复活。",  // CN
          "Giúp bạn hồi sinh khi bị va chạm.",  // VN
      },
      {
          "Double-click to use when you are running.",  // EN
          "Дважды коснитесь во время бега, чтобы использовать.",  // RU
          "Touchez deux fois pendant la course pour l'utiliser.",  // FR
          "Tippe beim Laufen doppelt, um es zu nutzen.",  // DE
          "Toca dos veces mientras corres para usarlo.",  // ES
          "Toque duas vezes enquanto corre para usar.",  // PT
          "انقر مرتين أثناء الجري لاستخدامه.",  // SA
          "走っている間にダブルタップで使用します。",  // JP
          "달리는 중에 두 번 탭하여 사용하세요.",  // KR
          "奔跑时双击即可使用。",  // CN
          "Chạm hai lần khi đang chạy để sử dụng.",  // VN
      },
      t.shopDetailHeadstart,
      {
          "Boost your score on the go.",  // EN
          "Повышает счёт прямо на бегу.",  // RU
          "Augmente votre score en pleine course.",  // FR
          "Steigert deine Punkte unterwegs.",  // DE
          "Aumenta tu puntuación sobre la marcha.",  // ES
          "Aumenta sua pontuação durante a corrida.",  // PT
          "يعزز نقاطك وأنت تجري.",  // SA
          "走りながらスコアアップ。",  // JP
          "달리면서 점수를 올려 줍니다.",  // KR
          "在奔跑中提升分数。",  // CN
          "Tăng điểm ngay trên đường chạy.",  // VN
      },
  };
}

// New-record and mystery-box pages, and the reminder notification.
void FillOther(AllLanguages& t) {
  t.otherNewHighScore = {
      "NEW HIGH SCORE",  // EN
      "НОВЫЙ РЕКОРД",  // RU
      "NOUVEAU RECORD",  // FR
      "NEUER HIGHSCORE",  // DE
      "NUEVO RÉCORD",  // ES
      "NOVO RECORDE",  // PT
      "أعلى نتيجة جديدة",  // SA
      "ハイスコア更新",  // JP
      "최고 점수 갱신",  // KR
      "新纪录",  // CN
      "ĐIỂM CAO MỚI",  // VN
  };
  t.otherTapContinue = {
      "Tap to continue",  // EN
      "Нажмите, чтобы продолжить",  // RU
      "Touchez pour continuer",  // FR
      "Tippen zum Fortfahren",  // DE
      "Toca para continuar",  // ES
      "Toque para continuar",  // PT
      "انقر للمتابعة",  // SA
      "タップして続ける",  // JP
      "탭하여 계속",  // KR
      "点击继续",  // CN
      "Chạm để tiếp tục",  // VN
  };
  t.otherTapOpen = {
      "Tap to open!",  // EN
      "Нажмите, чтобы открыть!",  // RU
      "Touchez pour ouvrir !",  // FR
      "Tippen zum Öffnen!",  // DE
      "¡Toca para abrir!",  // ES
      "Toque para abrir!",  // PT
      "انقر للفتح!",  // SA
      "タップして開けよう！",  // JP
      "탭하여 열기!",  // KR
      "点击打开！",  // CN
      "Chạm để mở!",  // VN
  };
  t.notifiTitle.fill(t.gameName);
  t.notifiContent = {
      "You can be the best! Hurry back and put your skills at test!",  // EN
      "Вы можете стать лучшим! Возвращайтесь скорее и проверьте свои навыки!",  // RU
      "Vous pouvez être le meilleur ! Revenez vite mettre vos talents à l'épreuve !",  // FR
      "Du kannst der Beste sein! Komm schnell zurück und stell dein Können auf die Probe!",  // DE
      "¡Puedes ser el mejor! ¡Vuelve pronto y pon a prueba tus habilidades!",  // ES
      "Você pode ser o melhor! Volte logo e coloque suas habilidades à prova!",  // PT
      "يمكنك أن تكون الأفضل! عد بسرعة واختبر مهاراتك!",  // SA
      "あなたならトップになれる！早く戻ってきて腕前を試そう！",  // JP
      "당신이 최고가 될 수 있어요! 어서 돌아와 실력을 시험해 보세요!",  // KR
      "你可以成为最强者！快回来挑战你的技术吧！",  // CN
      "Bạn có thể là người giỏi nhất! Hãy nhanh quay lại và thử thách kỹ năng của mình!",  // VN
  };
}

}  // namespace

void FillShopTexts(AllLanguages& tables) {
  FillShopPage(tables);
  FillShopItems(tables);
  FillShopDetails(tables);
  FillPackagesAndRewards(tables);
  FillOther(tables);
}

}  // namespace localisation::detail
