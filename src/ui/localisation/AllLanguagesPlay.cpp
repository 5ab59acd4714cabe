// Texts shown during a run and in its dialogs, on the character page and on the leaderboard
// pages, in language order.
#include "ui/localisation/AllLanguagesContent.h"

namespace localisation::detail {
namespace {

// Banners and labels on the run's screen.
void FillRunBanners(AllLanguages& t) {
  // The two lines of the bonus-road banner, top then bottom, in each language's word order.
  t.playBonus = {
      "BONUS",  // EN
      "БОНУСНАЯ",  // RU
      "ROUTE",  // FR
      "BONUS",  // DE
      "CAMINO",  // ES
      "ESTRADA",  // PT
      "طريق",  // SA
      "ボーナス",  // JP
      "보너스",  // KR
      "奖励",  // CN
      "ĐƯỜNG",  // VN
  };
  t.playRoad = {
      "ROAD",  // EN
      "ДОРОГА",  // RU
      "BONUS",  // FR
      "STRASSE",  // DE
      "BONUS",  // ES
      "BÔNUS",  // PT
      "المكافأة",  // SA
      "ロード",  // JP
      "로드",  // KR
      "之路",  // CN
      "THƯỞNG",  // VN
  };
  // The two lines of the race result badge, top then bottom.
  t.playWinTop = {
      "YOU",  // EN
      "ВЫ",  // RU
      "VOUS AVEZ",  // FR
      "DU HAST",  // DE
      "HAS",  // ES
      "VOCÊ",  // PT
      "لقد",  // SA
      "あなたの",  // JP
      "당신의",  // KR
      "你",  // CN
      "BẠN",  // VN
  };
  t.playWinDown = {
      "WIN",  // EN
      "ПОБЕДИЛИ",  // RU
      "GAGNÉ",  // FR
      "GEWONNEN",  // DE
      "GANADO",  // ES
      "VENCEU",  // PT
      "فزت",  // SA
      "勝ち",  // JP
      "승리",  // KR
      "赢了",  // CN
      "THẮNG",  // VN
  };
  t.playLoseTop = {
      "YOU",  // EN
      "ВЫ",  // RU
      "VOUS AVEZ",  // FR
      "DU HAST",  // DE
      "HAS",  // ES
      "VOCÊ",  // PT
      "لقد",  // SA
      "あなたの",  // JP
      "당신의",  // KR
      "你",  // CN
      "BẠN",  // VN
  };
  t.playLoseDown = {
      "LOSE",  // EN
      "ПРОИГРАЛИ",  // RU
      "PERDU",  // FR
      "VERLOREN",  // DE
      "PERDIDO",  // ES
      "PERDEU",  // PT
      "خسرت",  // SA
      "負け",  // JP
      "패배",  // KR
      "输了",  // CN
      "THUA",  // VN
  };
  t.playYouWin = {
      "YOU WIN",  // EN
      "ВЫ ПОБЕДИЛИ",  // RU
      "VOUS AVEZ GAGNÉ",  // FR
      "GEWONNEN",  // DE
      "HAS GANADO",  // ES
      "VOCÊ VENCEU",  // PT
      "لقد فزت",  // SA
      "あなたの勝ち",  // JP
      "승리",  // KR
      "你赢了",  // CN
      "BẠN THẮNG",  // VN
  };
  t.playYouLose = {
      "YOU LOSE",  // EN
      "ВЫ ПРОИГРАЛИ",  // RU
      "VOUS AVEZ PERDU",  // FR
      "VERLOREN",  // DE
      "HAS PERDIDO",  // ES
      "VOCÊ PERDEU",  // PT
      "لقد خسرت",  // SA
      "あなたの負け",  // JP
      "패배",  // KR
      "你输了",  // CN
      "BẠN THUA",  // VN
  };
  t.playCoins = {
      "coins",  // EN
      "монет",  // RU
      "pièces",  // FR
      "Münzen",  // DE
      "monedas",  // ES
      "moedas",  // PT
      "عملة",  // SA
      "コイン",  // JP
      "코인",  // KR
      "金币",  // CN
      "xu",  // VN
  };
  // "?" is replaced by the number of wins where the text is shown.
  t.playWinXTimes = {
      "WIN ? TIMES",  // EN
      "ПОБЕДИТЕ ? РАЗ",  // RU
      "GAGNEZ ? FOIS",  // FR
      "GEWINNE ? MAL",  // DE
      "GANA ? VECES",  // ES
      "VENÇA ? VEZES",  // PT
      "اربح ? مرات",  // SA
      "?回勝利しよう",  // JP
      "?회 승리하기",  // KR
      "获胜 ? 次",  // CN
      "THẮNG ? LẦN",  // VN
  };
  t.playHighScore = {
      "HIGH SCORE",  // EN
      "РЕКОРД",  // RU
      "RECORD",  // FR
      "HIGHSCORE",  // DE
      "RÉCORD",  // ES
      "RECORDE",  // PT
      "أعلى نتيجة",  // SA
      "ハイスコア",  // JP
      "최고 점수",  // KR
      "最高分",  // CN
      "ĐIỂM CAO",  // VN
  };
  t.playBeginMove = {
      "Gorgeous moves!\n<color=lime>Let's GO!</color>",  // EN
      "Отличные движения!\n<color=lime>ВПЕРЁД!</color>",  // RU
      "Superbes mouvements !\n<color=lime>C'est parti !</color>",  // FR
      "Starke Moves!\n<color=lime>LOS GEHT'S!</color>",  // DE
      "¡Movimientos increíbles!\n<color=lime>¡VAMOS!</color>",  // ES
      "Movimentos incríveis!\n<color=lime>VAMOS LÁ!</color>",  // PT
      "حركات رائعة!\n<color=lime>هيا بنا!</color>",  // SA
      "ナイスムーブ！\n<color=lime>レッツゴー！</color>",  // JP
      "멋진 움직임!\n<color=lime>가자!</color>",  // KR
      "动作真漂亮！\n<color=lime>出发吧！</color>",  // CN
      "Những pha di chuyển tuyệt đẹp!\n<color=lime>Bắt đầu thôi!</color>",  // VN
  };
}

// The first-run guide: one hint per gesture, then the hoverboard and hoverbike hints.
void FillGuide(AllLanguages& t) {
  t.playSwipeLeft = {
      "Swipe left",  // EN
      "Проведите влево",  // RU
      "Glissez vers la gauche",  // FR
      "Nach links wischen",  // DE
      "Desliza a la izquierda",  // ES
      "Deslize para a esquerda",  // PT
      "اسحب لليسار",  // SA
      "左にスワイプ",  // JP
      "왼쪽으로 스와이프",  // KR
      "向左滑动",  // CN
      "Vuốt sang trái",  // VN
  };
  t.playSwipeRight = {
      "Swipe right",  // EN
      "Проведите вправо",  // RU
      "Glissez vers la droite",  // FR
      "Nach rechts wischen",  // DE
      "Desliza a la derecha",  // ES
      "Deslize para a direita",  // PT
      "اسحب لليمين",  // SA
      "右にスワイプ",  // JP
      "오른쪽으로 스와이프",  // KR
      "向右滑动",  // CN
      "Vuốt sang phải",  // VN
  };
  t.playSwipeUp = {
      "Swipe up",  // EN
      "Проведите вверх",  // RU
      "Glissez vers le haut",  // FR
      "Nach oben wischen",  // DE
      "Desliza hacia arriba",  // ES
      "Deslize para cima",  // PT
      "اسحب للأعلى",  // SA
      "上にスワイプ",  // JP
      "위로 스와이프",  // KR
      "向上滑动",  // CN
      "Vuốt lên",  // VN
  };
  t.playSwipeDown = {
      "Swipe down",  // EN
      "Проведите вниз",  // RU
      "Glissez vers le bas",  // FR
      "Nach unten wischen",  // DE
      "Desliza hacia abajo",  // ES
      "Deslize para baixo",  // PT
      "اسحب للأسفل",  // SA
      "下にスワイプ",  // JP
      "아래로 스와이프",  // KR
      "向下滑动",  // CN
      "Vuốt xuống",  // VN
  };
  t.playUseHoverboard = {
      "Double tap to\nuse <color=lime>HOVERBOARD</color>",  // EN
      "Дважды коснитесь, чтобы\nвключить <color=lime>ХОВЕРБОРД</color>",  // RU
      "Touchez deux fois pour\nutiliser le <color=lime>HOVERBOARD</color>",  // FR
      "Doppelt tippen, um das\n<color=lime>HOVERBOARD</color> zu nutzen",  // DE
      "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",  // ES
      "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",  // PT
      "انقر مرتين\nلاستخدام <color=lime>الهوفربورد</color>",  // SA
      "ダブルタップで\n<color=lime>ホバーボード</color>を使用",  // JP
      "두 번 탭하여\n<color=lime>호버보드</color> 사용",  // KR
      "双击屏幕\n使用<color=lime>悬浮滑板</color>",  // CN
      "Chạm hai lần để\ndùng <color=lime>VÁN TRƯỢT BAY</color>",  // VN
  };
  t.playUseHoverbike = {
      "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",  // EN
      "Чтобы использовать <color=lime>ХОВЕРБАЙК</color>,\nнажмите кнопку со значком",  // RU
      "Pour utiliser la <color=lime>HOVERBIKE</color>,\ntouchez le bouton avec l'icône",  // FR
      "Um das <color=lime>HOVERBIKE</color> zu nutzen,\ntippe auf den Button mit dem Symbol",  // DE
      "Para usar la <color=lime>HOVERBIKE</color>\ntoca el botón con el icono",  // ES
      "Para usar a <color=lime>HOVERBIKE</color>,\ntoque no botão com o ícone",  // PT
      "لاستخدام <color=lime>الهوفربايك</color>\nاضغط على الزر الذي يحمل الأيقونة",  // SA
      "<color=lime>ホバーバイク</color>を使うには\nアイコンのボタンをタップ",  // JP
      "<color=lime>호버바이크</color>를 사용하려면\n아이콘 버튼을 탭하세요",  // KR
      "要使用<color=lime>悬浮摩托</color>\n请点击带有图标的按钮",  // CN
      "Để dùng <color=lime>XE BAY</color>\nhãy chạm vào nút có biểu tượng",  // VN
  };
}

// Save-me, pause, count-down and first-game-over gift dialogs.
void FillRunDialogs(AllLanguages& t) {
  t.playSaveMe = {
      "Save me!",  // EN
      "Спасите меня!",  // RU
      "Sauvez-moi !",  // FR
      "Rette mich!",  // DE
      "¡Sálvame!",  // ES
      "Me salve!",  // PT
      "أنقذني!",  // SA
      "助けて！",  // JP
      "살려 줘!",  // KR
      "救救我！",  // CN
      "Cứu tôi với!",  // VN
  };
  t.playKeyNeed = {
      "NEED KEYS:",  // EN
      "НУЖНО КЛЮЧЕЙ:",  // RU
      "CLÉS REQUISES :",  // FR
      "BENÖTIGTE SCHLÜSSEL:",  // DE
      "LLAVES NECESARIAS:",  // ES
      "CHAVES NECESSÁRIAS:",  // PT
      "المفاتيح المطلوبة:",  // SA
      "必要なキー：",  // JP
      "필요한 열쇠:",  // KR
      "所需钥匙：",  // CN
      "CẦN CHÌA KHÓA:",  // VN
  };
  t.playSetting = {
      "SETTINGS",  // EN
      "НАСТРОЙКИ",  // RU
      "PARAMÈTRES",  // FR
      "EINSTELLUNGEN",  // DE
      "AJUSTES",  // ES
      "CONFIGURAÇÕES",  // PT
      "الإعدادات",  // SA
      "設定",  // JP
      "설정",  // KR
      "设置",  // CN
      "CÀI ĐẶT",  // VN
  };
  t.playGoHome = {
      "HOME",  // EN
      "В МЕНЮ",  // RU
      "ACCUEIL",  // FR
      "MENÜ",  // DE
      "INICIO",  // ES
      "INÍCIO",  // PT
      "الرئيسية",  // SA
      "ホーム",  // JP
      "홈",  // KR
      "主页",  // CN
      "TRANG CHỦ",  // VN
  };
  t.playStartIn = {
      "Resume in",  // EN
      "Продолжение через",  // RU
      "Reprise dans",  // FR
      "Weiter in",  // DE
      "Reanudar en",  // ES
      "Retomando em",  // PT
      "الاستئناف خلال",  // SA
      "再開まで",  // JP
      "재개까지",  // KR
      "继续倒计时",  // CN
      "Tiếp tục sau",  // VN
  };
  t.playBonusTitle = {
      "BONUS",  // EN
      "БОНУС",  // RU
      "BONUS",  // FR
      "BONUS",  // DE
      "BONUS",  // ES
      "BÔNUS",  // PT
      "مكافأة",  // SA
      "ボーナス",  // JP
      "보너스",  // KR
      "奖励",  // CN
      "PHẦN THƯỞNG",  // VN
  };
  t.playBonusButton = {
      "OKAY",  // EN
      "ХОРОШО",  // RU
      "OK",  // FR
      "OKAY",  // DE
      "VALE",  // ES
      "OK",  // PT
      "حسنًا",  // SA
      "OK",  // JP
      "확인",  // KR
      "好的",  // CN
      "ĐỒNG Ý",  // VN
  };
  t.playBonusContent = {
      // EN
      "You get <color=orange>5000</color> coins and unlock the <color=green>Ruviruvi DU</color> "
      "for the first time play.",
      // RU
      "За первую игру вы получаете <color=orange>5000</color> монет и открываете "
      "<color=green>Ruviruvi DU</color>.",
      // FR
      "Pour votre première partie, vous recevez <color=orange>5000</color> pièces et débloquez "
      "le <color=green>Ruviruvi DU</color>.",
      // DE
      "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest das "
      "<color=green>Ruviruvi DU</color> frei.",
      // ES
      "Por tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
      "<color=green>Ruviruvi DU</color>.",
      // PT
      "Na sua primeira partida, você ganha <color=orange>5000</color> moedas e desbloqueia o "
      "<color=green>Ruviruvi DU</color>.",
      // SA
      "في أول لعبة لك تحصل على <color=orange>5000</color> عملة وتفتح "
      "<color=green>Ruviruvi DU</color>.",
      // JP
      "初めてのプレイ特典として<color=orange>5000</color>コインと"
      "<color=green>Ruviruvi DU</color>をプレゼント！",
      // KR
      "첫 플레이 보상으로 <color=orange>5000</color>코인을 받고 "
      "<color=green>Ruviruvi DU</color>를 잠금 해제합니다.",
      // CN
      "首次游戏奖励：<color=orange>5000</color>金币，并解锁<color=green>Ruviruvi DU</color>。",
      // VN
      "Bạn nhận được <color=orange>5000</color> xu và mở khóa <color=green>Ruviruvi DU</color> "
      "cho lần chơi đầu tiên.",
  };
}

// The character page.
void FillCharacterPage(AllLanguages& t) {
  t.heroCharacters = {
      "CHARACTERS",  // EN
      "ПЕРСОНАЖИ",  // RU
      "PERSONNAGES",  // FR
      "FIGUREN",  // DE
      "PERSONAJES",  // ES
      "PERSONAGENS",  // PT
      "الشخصيات",  // SA
      "キャラクター",  // JP
      "캐릭터",  // KR
      "角色",  // CN
      "NHÂN VẬT",  // VN
  };
  t.heroHoverboard = {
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
  t.heroNotEnough = {
      "NOT ENOUGH",  // EN
      "НЕДОСТАТОЧНО",  // RU
      "INSUFFISANT",  // FR
      "ZU WENIG",  // DE
      "INSUFICIENTE",  // ES
      "INSUFICIENTE",  // PT
      "غير كافٍ",  // SA
      "不足",  // JP
      "부족",  // KR
      "不足",  // CN
      "KHÔNG ĐỦ",  // VN
  };
  t.heroSelected = {
      "SELECTED",  // EN
      "ВЫБРАН",  // RU
      "SÉLECTIONNÉ",  // FR
      "AUSGEWÄHLT",  // DE
      "SELECCIONADO",  // ES
      "SELECIONADO",  // PT
      "مُختار",  // SA
      "選択中",  // JP
      "선택됨",  // KR
      "已选择",  // CN
      "ĐÃ CHỌN",  // VN
  };
  t.heroUnlocked = {
      "UNLOCKED",  // EN
      "ОТКРЫТ",  // RU
      "DÉBLOQUÉ",  // FR
      "FREIGESCHALTET",  // DE
      "DESBLOQUEADO",  // ES
      "DESBLOQUEADO",  // PT
      "مفتوح",  // SA
      "解放済み",  // JP
      "잠금 해제됨",  // KR
      "已解锁",  // CN
      "ĐÃ MỞ KHÓA",  // VN
  };
}

// The leaderboard pages.
void FillLeaderboards(AllLanguages& t) {
  t.topScore = {
      "SCORE",  // EN
      "СЧЁТ",  // RU
      "SCORE",  // FR
      "PUNKTE",  // DE
      "PUNTOS",  // ES
      "PONTOS",  // PT
      "النقاط",  // SA
      "スコア",  // JP
      "점수",  // KR
      "分数",  // CN
      "ĐIỂM",  // VN
  };
  t.topNoName = {
      "No name",  // EN
      "Без имени",  // RU
      "Sans nom",  // FR
      "Kein Name",  // DE
      "Sin nombre",  // ES
      "Sem nome",  // PT
      "بدون اسم",  // SA
      "名無し",  // JP
      "이름 없음",  // KR
      "无名氏",  // CN
      "Không tên",  // VN
  };
  t.topDoubleCoin = {
      "Double coins",  // EN
      "Двойные монеты",  // RU
      "Pièces doublées",  // FR
      "Doppelte Münzen",  // DE
      "Monedas dobles",  // ES
      "Moedas em dobro",  // PT
      "عملات مضاعفة",  // SA
      "コイン2倍",  // JP
      "코인 2배",  // KR
      "双倍金币",  // CN
      "Nhân đôi xu",  // VN
  };
  // The loading label appends one to three dots to this.
  t.topLoading = {
      "Loading",  // EN
      "Загрузка",  // RU
      "Chargement",  // FR
      "Wird geladen",  // DE
      "Cargando",  // ES
      "Carregando",  // PT
      "جارٍ التحميل",  // SA
      "読み込み中",  // JP
      "로딩 중",  // KR
      "加载中",  // CN
      "Đang tải",  // VN
  };
  t.topTopFriend = {
      "TOP FRIEND",  // EN
      "ТОП ДРУЗЕЙ",  // RU
      "TOP AMIS",  // FR
      "TOP FREUNDE",  // DE
      "TOP AMIGOS",  // ES
      "TOP AMIGOS",  // PT
      "ترتيب الأصدقاء",  // SA
      "フレンドランキング",  // JP
      "친구 랭킹",  // KR
      "好友排行",  // CN
      "TOP BẠN BÈ",  // VN
  };
  t.topTopCountry = {
      "TOP COUNTRY",  // EN
      "ТОП СТРАНЫ",  // RU
      "TOP PAYS",  // FR
      "TOP LAND",  // DE
      "TOP PAÍS",  // ES
      "TOP PAÍS",  // PT
      "ترتيب الدولة",  // SA
      "国内ランキング",  // JP
      "국가 랭킹",  // KR
      "国家排行",  // CN
      "TOP QUỐC GIA",  // VN
  };
  t.topTopWorld = {
      "TOP WORLD",  // EN
      "ТОП МИРА",  // RU
      "TOP MONDE",  // FR
      "TOP WELT",  // DE
      "TOP MUNDIAL",  // ES
      "TOP MUNDIAL",  // PT
      "ترتيب العالم",  // SA
      "世界ランキング",  // JP
      "세계 랭킹",  // KR
      "世界排行",  // CN
      "TOP THẾ GIỚI",  // VN
  };
  t.topTopMultiplayer = {
      "MULTIPLAYER",  // EN
      "МУЛЬТИПЛЕЕР",  // RU
      "MULTIJOUEUR",  // FR
      "MEHRSPIELER",  // DE
      "MULTIJUGADOR",  // ES
      "MULTIJOGADOR",  // PT
      "متعدد اللاعبين",  // SA
      "マルチプレイ",  // JP
      "멀티플레이",  // KR
      "多人游戏",  // CN
      "NHIỀU NGƯỜI CHƠI",  // VN
  };
  t.topLoginFacebook = {
      "FACEBOOK LOG IN",  // EN
      "ВОЙТИ ЧЕРЕЗ FACEBOOK",  // RU
      "CONNEXION FACEBOOK",  // FR
      "MIT FACEBOOK ANMELDEN",  // DE
      "ENTRAR CON FACEBOOK",  // ES
      "ENTRAR COM FACEBOOK",  // PT
      "تسجيل الدخول عبر فيسبوك",  // SA
      "Facebookでログイン",  // JP
      "Facebook 로그인",  // KR
      "Facebook 登录",  // CN
      "ĐĂNG NHẬP FACEBOOK",  // VN
  };
  // Shown as start + " 10000 " + end.
  t.topNoteGetStart = {
      "GET",  // EN
      "ПОЛУЧИТЕ",  // RU
      "OBTENEZ",  // FR
      "ERHALTE",  // DE
      "CONSIGUE",  // ES
      "GANHE",  // PT
      "احصل على",  // SA
      "今すぐ",  // JP
      "즉시",  // KR
      "立即获得",  // CN
      "NHẬN NGAY",  // VN
  };
  t.topNoteGetEnd = {
      "COINS IMMEDIATELY",  // EN
      "МОНЕТ СРАЗУ",  // RU
      "PIÈCES IMMÉDIATEMENT",  // FR
      "MÜNZEN SOFORT",  // DE
      "MONEDAS AL INSTANTE",  // ES
      "MOEDAS NA HORA",  // PT
      "عملة فورًا",  // SA
      "コインをゲット",  // JP
      "코인 획득",  // KR
      "金币",  // CN
      "XU",  // VN
  };
}

}  // namespace

void FillPlayTexts(AllLanguages& tables) {
  FillRunBanners(tables);
  FillGuide(tables);
  FillRunDialogs(tables);
  FillCharacterPage(tables);
  FillLeaderboards(tables);
}

}  // namespace localisation::detail
