// Texts of the main page, its dialogs (missions, challenge, share, invite, rate, free gifts) and
// the settings dialog, in language order.
#include <string>

#include "ui/localisation/AllLanguagesContent.h"

namespace localisation::detail {
namespace {

void FillMainPage(AllLanguages& t) {
  t.menuWaitMoment = {
      "Wait a moment...",  // EN
      "Подождите немного...",  // RU
      "Un instant...",  // FR
      "Einen Moment...",  // DE
      "Espera un momento...",  // ES
      "Aguarde um momento...",  // PT
      "انتظر لحظة...",  // SA
      "少々お待ちください...",  // JP
      "잠시만 기다려 주세요...",  // KR
      "请稍候...",  // CN
      "Vui lòng đợi một chút...",  // VN
  };
  t.menuTapToPlay = {
      "Tap to play",  // EN
      "Нажмите, чтобы играть",  // RU
      "Touchez pour jouer",  // FR
      "Tippen zum Spielen",  // DE
      "Toca para jugar",  // ES
      "Toque para jogar",  // PT
      "انقر للعب",  // SA
      "タップしてプレイ",  // JP
      "탭하여 플레이",  // KR
      "点击开始游戏",  // CN
      "Chạm để chơi",  // VN
  };
  t.menuGetFree = {
      "Get free Keys, Hoverboard",  // EN
      "Бесплатные ключи и ховерборд",  // RU
      "Clés et hoverboard gratuits",  // FR
      "Gratis Schlüssel und Hoverboard",  // DE
      "Llaves y hoverboard gratis",  // ES
      "Chaves e hoverboard grátis",  // PT
      "احصل على مفاتيح وهوفربورد مجانًا",  // SA
      "キーとホバーボードを無料でゲット",  // JP
      "무료 열쇠, 호버보드 받기",  // KR
      "免费领取钥匙和悬浮滑板",  // CN
      "Nhận chìa khóa, ván trượt bay miễn phí",  // VN
  };
  t.menuTopRun = {
      "TOP RUN",  // EN
      "ЛУЧШИЕ ЗАБЕГИ",  // RU
      "CLASSEMENT",  // FR
      "BESTENLISTE",  // DE
      "CLASIFI\u00ADCACIÓN",  // ES: the soft hyphen lets it break into two lines
      "RANKING",  // PT
      "أفضل الجولات",  // SA
      "ランキング",  // JP
      "랭킹",  // KR
      "排行榜",  // CN
      "BẢNG XẾP HẠNG",  // VN
  };
  t.menuHero = {
      "HERO",  // EN
      "ГЕРОЙ",  // RU
      "HÉROS",  // FR
      "HELD",  // DE
      "HÉROE",  // ES
      "HERÓI",  // PT
      "البطل",  // SA
      "ヒーロー",  // JP
      "히어로",  // KR
      "英雄",  // CN
      "NHÂN VẬT",  // VN
  };
  t.menuShop = {
      "SHOP",  // EN
      "МАГАЗИН",  // RU
      "BOUTIQUE",  // FR
      "SHOP",  // DE
      "TIENDA",  // ES
      "LOJA",  // PT
      "المتجر",  // SA
      "ショップ",  // JP
      "상점",  // KR
      "商店",  // CN
      "CỬA HÀNG",  // VN
  };
  t.menuOnline = {
      "ONLINE",  // EN
      "ОНЛАЙН",  // RU
      "EN LIGNE",  // FR
      "ONLINE",  // DE
      "EN LÍNEA",  // ES
      "ONLINE",  // PT
      "عبر الإنترنت",  // SA
      "オンライン",  // JP
      "온라인",  // KR
      "在线",  // CN
      "TRỰC TUYẾN",  // VN
  };
  t.menuPlay = {
      "PLAY",  // EN
      "ИГРАТЬ",  // RU
      "JOUER",  // FR
      "SPIELEN",  // DE
      "JUGAR",  // ES
      "JOGAR",  // PT
      "العب",  // SA
      "プレイ",  // JP
      "플레이",  // KR
      "开始",  // CN
      "CHƠI",  // VN
  };
  t.menuUpVideo = {
      "SHARE VIDEO",  // EN
      "ПОДЕЛИТЬСЯ ВИДЕО",  // RU
      "PARTAGER LA VIDÉO",  // FR
      "VIDEO TEILEN",  // DE
      "COMPARTIR VÍDEO",  // ES
      "COMPARTILHAR VÍDEO",  // PT
      "مشاركة الفيديو",  // SA
      "動画をシェア",  // JP
      "동영상 공유",  // KR
      "分享视频",  // CN
      "CHIA SẺ VIDEO",  // VN
  };
  t.menuFindOpponents = {
      "FIND OPPONENTS",  // EN
      "НАЙТИ СОПЕРНИКОВ",  // RU
      "TROUVER DES ADVERSAIRES",  // FR
      "GEGNER SUCHEN",  // DE
      "BUSCAR RIVALES",  // ES
      "ENCONTRAR OPONENTES",  // PT
      "البحث عن منافسين",  // SA
      "対戦相手を探す",  // JP
      "상대 찾기",  // KR
      "寻找对手",  // CN
      "TÌM ĐỐI THỦ",  // VN
  };
  t.menuFriend = {
      "Friend",  // EN
      "Друзья",  // RU
      "Amis",  // FR
      "Freunde",  // DE
      "Amigos",  // ES
      "Amigos",  // PT
      "الأصدقاء",  // SA
      "フレンド",  // JP
      "친구",  // KR
      "好友",  // CN
      "Bạn bè",  // VN
  };
  t.menuCountry = {
      "Country",  // EN
      "Страна",  // RU
      "Pays",  // FR
      "Land",  // DE
      "País",  // ES
      "País",  // PT
      "الدولة",  // SA
      "国",  // JP
      "국가",  // KR
      "国家",  // CN
      "Quốc gia",  // VN
  };
}

// The missions and challenge dialogs. "Apply" accepts the offered mission, "Cancel" gives the
// accepted one up; the two must differ in every language, because the dialog tells them apart
// by their text.
void FillMissions(AllLanguages& t) {
  t.menuApply = {
      "Apply",  // EN
      "Принять",  // RU
      "Accepter",  // FR
      "Annehmen",  // DE
      "Aceptar",  // ES
      "Aceitar",  // PT
      "قبول",  // SA
      "受ける",  // JP
      "수락",  // KR
      "接受",  // CN
      "Nhận",  // VN
  };
  t.menuCancel = {
      "Cancel",  // EN
      "Отменить",  // RU
      "Annuler",  // FR
      "Abbrechen",  // DE
      "Cancelar",  // ES
      "Cancelar",  // PT
      "إلغاء",  // SA
      "キャンセル",  // JP
      "취소",  // KR
      "取消",  // CN
      "Hủy",  // VN
  };
  t.menuMissions = {
      "MISSIONS",  // EN
      "ЗАДАНИЯ",  // RU
      "MISSIONS",  // FR
      "MISSIONEN",  // DE
      "MISIONES",  // ES
      "MISSÕES",  // PT
      "المهام",  // SA
      "ミッション",  // JP
      "미션",  // KR
      "任务",  // CN
      "NHIỆM VỤ",  // VN
  };
  t.menuChallenge = {
      "CHALLENGE",  // EN
      "ИСПЫТАНИЕ",  // RU
      "DÉFI",  // FR
      "HERAUS\u00ADFORDERUNG",  // DE: the soft hyphen lets it break into two lines
      "DESAFÍO",  // ES
      "DESAFIO",  // PT
      "التحدي",  // SA
      "チャレンジ",  // JP
      "챌린지",  // KR
      "挑战",  // CN
      "THỬ THÁCH",  // VN
  };
  t.menuTitleMissions = {
      "Collect items",  // EN
      "Собирайте предметы",  // RU
      "Collectez des objets",  // FR
      "Sammle Gegenstände",  // DE
      "Recoge objetos",  // ES
      "Colete itens",  // PT
      "اجمع العناصر",  // SA
      "アイテムを集めよう",  // JP
      "아이템 모으기",  // KR
      "收集道具",  // CN
      "Thu thập vật phẩm",  // VN
  };
  t.menuTitleChallenge = {
      "Collect letters",  // EN
      "Собирайте буквы",  // RU
      "Collectez des lettres",  // FR
      "Sammle Buchstaben",  // DE
      "Recoge letras",  // ES
      "Colete letras",  // PT
      "اجمع الحروف",  // SA
      "文字を集めよう",  // JP
      "글자 모으기",  // KR
      "收集字母",  // CN
      "Thu thập chữ cái",  // VN
  };
  t.menuNoMissions = {
      "No missions",  // EN
      "Нет заданий",  // RU
      "Aucune mission",  // FR
      "Keine Missionen",  // DE
      "Sin misiones",  // ES
      "Nenhuma missão",  // PT
      "لا توجد مهام",  // SA
      "ミッションはありません",  // JP
      "미션 없음",  // KR
      "暂无任务",  // CN
      "Không có nhiệm vụ",  // VN
  };
  t.menuNoChallenge = {
      "No challenge",  // EN
      "Нет испытаний",  // RU
      "Aucun défi",  // FR
      "Keine Herausforderung",  // DE
      "Sin desafíos",  // ES
      "Nenhum desafio",  // PT
      "لا توجد تحديات",  // SA
      "チャレンジはありません",  // JP
      "챌린지 없음",  // KR
      "暂无挑战",  // CN
      "Không có thử thách",  // VN
  };
  t.menuNoteMissions = {
      // EN
      "While running, you will see different items on your way. Pick them up, if you collect "
      "the neccessary number, you will be rewarded with the gift as shown above.",
      // RU
      "Во время бега вам встретятся разные предметы. Собирайте их: набрав нужное количество, "
      "вы получите подарок, показанный выше.",
      // FR
      "Pendant votre course, vous croiserez différents objets sur votre chemin. Ramassez-les : "
      "si vous en collectez le nombre requis, vous recevrez le cadeau indiqué ci-dessus.",
      // DE
      "Beim Laufen siehst du verschiedene Gegenstände auf deinem Weg. Sammle sie ein: Wenn du "
      "die nötige Anzahl erreichst, bekommst du das oben gezeigte Geschenk.",
      // ES
      "Mientras corres, verás distintos objetos en tu camino. Recógelos: si reúnes la cantidad "
      "necesaria, recibirás el regalo que se muestra arriba.",
      // PT
      "Enquanto corre, você verá vários itens pelo caminho. Pegue-os: se coletar a quantidade "
      "necessária, você ganhará o presente mostrado acima.",
      // SA
      "أثناء الجري سترى عناصر مختلفة في طريقك. التقطها، وإذا جمعت العدد المطلوب فستحصل على "
      "الهدية الموضحة أعلاه.",
      // JP
      "走っていると、道の途中でさまざまなアイテムが現れます。拾い集めて必要な数をそろえると、"
      "上に表示されているプレゼントがもらえます。",
      // KR
      "달리는 동안 길 위에서 다양한 아이템을 만나게 됩니다. 아이템을 주워 필요한 개수를 "
      "모으면 위에 표시된 선물을 보상으로 받습니다.",
      // CN
      "奔跑途中，你会在路上看到各种道具。把它们捡起来，收集到所需数量后，即可获得上方显示的"
      "礼物。",
      // VN
      "Khi chạy, bạn sẽ thấy nhiều vật phẩm khác nhau trên đường. Hãy nhặt chúng, nếu thu thập "
      "đủ số lượng cần thiết, bạn sẽ được thưởng món quà như hình trên.",
  };
  t.menuNoteChallenge = {
      // EN
      "While running, you will see the alphabet shown on the road. Pick them up, if you collect "
      "the full letters in the word above, you will be rewarded with a random gift.",
      // RU
      "Во время бега на дороге будут появляться буквы. Собирайте их: собрав все буквы слова "
      "выше, вы получите случайный подарок.",
      // FR
      "Pendant votre course, des lettres apparaîtront sur la route. Ramassez-les : si vous "
      "réunissez toutes les lettres du mot ci-dessus, vous recevrez un cadeau surprise.",
      // DE
      "Beim Laufen erscheinen Buchstaben auf der Straße. Sammle sie ein: Wenn du alle "
      "Buchstaben des Wortes oben hast, bekommst du ein zufälliges Geschenk.",
      // ES
      "Mientras corres, verás letras en la carretera. Recógelas: si reúnes todas las letras de "
      "la palabra de arriba, recibirás un regalo sorpresa.",
      // PT
      "Enquanto corre, você verá letras na pista. Pegue-as: se juntar todas as letras da "
      "palavra acima, você ganhará um presente aleatório.",
      // SA
      "أثناء الجري ستظهر لك حروف على الطريق. التقطها، وإذا جمعت كل حروف الكلمة الموضحة أعلاه "
      "فستحصل على هدية عشوائية.",
      // JP
      "走っていると、道の上に文字が現れます。拾い集めて上の単語の文字をすべてそろえると、"
      "ランダムなプレゼントがもらえます。",
      // KR
      "달리는 동안 길 위에 알파벳이 나타납니다. 알파벳을 주워 위 단어의 글자를 모두 모으면 "
      "무작위 선물을 보상으로 받습니다.",
      // CN
      "奔跑途中，路上会出现字母。把它们捡起来，集齐上方单词的全部字母，即可获得一份随机礼物。",
      // VN
      "Khi chạy, bạn sẽ thấy các chữ cái xuất hiện trên đường. Hãy nhặt chúng, nếu thu thập đủ "
      "các chữ cái của từ ở trên, bạn sẽ được thưởng một món quà ngẫu nhiên.",
  };
}

// Free hoverboard and free keys dialogs (a rewarded video fills a bar first).
void FillFreeGifts(AllLanguages& t) {
  t.menuGetHoverboard = {
      "GET HOVERBOARD",  // EN
      "ПОЛУЧИТЬ ХОВЕРБОРД",  // RU
      "OBTENIR UN HOVERBOARD",  // FR
      "HOVERBOARD HOLEN",  // DE
      "CONSEGUIR HOVERBOARD",  // ES
      "GANHAR HOVERBOARD",  // PT
      "احصل على هوفربورد",  // SA
      "ホバーボードをゲット",  // JP
      "호버보드 받기",  // KR
      "获取悬浮滑板",  // CN
      "NHẬN VÁN TRƯỢT BAY",  // VN
  };
  t.menuGetKeys = {
      "GET KEYS",  // EN
      "ПОЛУЧИТЬ КЛЮЧИ",  // RU
      "OBTENIR DES CLÉS",  // FR
      "SCHLÜSSEL HOLEN",  // DE
      "CONSEGUIR LLAVES",  // ES
      "GANHAR CHAVES",  // PT
      "احصل على مفاتيح",  // SA
      "キーをゲット",  // JP
      "열쇠 받기",  // KR
      "获取钥匙",  // CN
      "NHẬN CHÌA KHÓA",  // VN
  };
  t.menuNoteHoverboard = {
      "Click the button below to get free <color=green>HOVERBOARD</color>.",  // EN
      "Нажмите кнопку ниже, чтобы получить бесплатный <color=green>ХОВЕРБОРД</color>.",  // RU
      "Appuyez sur le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> "
      "gratuit.",  // FR
      "Tippe auf den Button unten, um ein kostenloses <color=green>HOVERBOARD</color> zu "
      "bekommen.",  // DE
      "Pulsa el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",  // ES
      "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",  // PT
      "اضغط على الزر أدناه للحصول على <color=green>هوفربورد</color> مجانًا.",  // SA
      "下のボタンを押して、<color=green>ホバーボード</color>を無料でゲットしよう。",  // JP
      "아래 버튼을 눌러 무료 <color=green>호버보드</color>를 받으세요.",  // KR
      "点击下方按钮，免费获取<color=green>悬浮滑板</color>。",  // CN
      "Nhấn nút bên dưới để nhận <color=green>VÁN TRƯỢT BAY</color> miễn phí.",  // VN
  };
  t.menuNoteKeys = {
      "Click the button below to get free <color=orange>KEYS</color>.",  // EN
      "Нажмите кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",  // RU
      "Appuyez sur le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> "
      "gratuites.",  // FR
      "Tippe auf den Button unten, um kostenlose <color=orange>SCHLÜSSEL</color> zu "
      "bekommen.",  // DE
      "Pulsa el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",  // ES
      "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",  // PT
      "اضغط على الزر أدناه للحصول على <color=orange>مفاتيح</color> مجانًا.",  // SA
      "下のボタンを押して、<color=orange>キー</color>を無料でゲットしよう。",  // JP
      "아래 버튼을 눌러 무료 <color=orange>열쇠</color>를 받으세요.",  // KR
      "点击下方按钮，免费获取<color=orange>钥匙</color>。",  // CN
      "Nhấn nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí.",  // VN
  };
  t.menuPleaseWait = {
      "Please wait!",  // EN
      "Пожалуйста, подождите!",  // RU
      "Veuillez patienter !",  // FR
      "Bitte warten!",  // DE
      "¡Espera, por favor!",  // ES
      "Aguarde, por favor!",  // PT
      "يرجى الانتظار!",  // SA
      "お待ちください！",  // JP
      "잠시 기다려 주세요!",  // KR
      "请稍等！",  // CN
      "Vui lòng chờ!",  // VN
  };
  t.menuClickView = {
      "Click view",  // EN
      "Смотреть",  // RU
      "Regarder",  // FR
      "Ansehen",  // DE
      "Ver vídeo",  // ES
      "Assistir",  // PT
      "اضغط للمشاهدة",  // SA
      "タップして視聴",  // JP
      "눌러서 보기",  // KR
      "点击观看",  // CN
      "Nhấn để xem",  // VN
  };
}

// Share, invite and rate dialogs, and the texts that go out with a share or an invitation.
void FillSocial(AllLanguages& t, int coinBonusInvite) {
  t.menuShare = {
      "SHARE",  // EN
      "ПОДЕЛИТЬСЯ",  // RU
      "PARTAGER",  // FR
      "TEILEN",  // DE
      "COMPARTIR",  // ES
      "COMPARTILHAR",  // PT
      "مشاركة",  // SA
      "シェア",  // JP
      "공유",  // KR
      "分享",  // CN
      "CHIA SẺ",  // VN
  };
  t.menuButtonShare = {
      "SHARE NOW",  // EN
      "ПОДЕЛИТЬСЯ СЕЙЧАС",  // RU
      "PARTAGER MAINTENANT",  // FR
      "JETZT TEILEN",  // DE
      "COMPARTIR AHORA",  // ES
      "COMPARTILHAR AGORA",  // PT
      "شارك الآن",  // SA
      "今すぐシェア",  // JP
      "지금 공유",  // KR
      "立即分享",  // CN
      "CHIA SẺ NGAY",  // VN
  };
  t.menuNoteShare = {
      // EN
      "Share this game with your friends on your Facebook page to unlock "
      "<color=green>Vavad</color> for free.",
      // RU
      "Поделитесь игрой с друзьями на своей странице Facebook, чтобы бесплатно открыть "
      "<color=green>Vavad</color>.",
      // FR
      "Partagez ce jeu avec vos amis sur votre page Facebook pour débloquer "
      "<color=green>Vavad</color> gratuitement.",
      // DE
      "Teile dieses Spiel auf deiner Facebook-Seite mit deinen Freunden, um "
      "<color=green>Vavad</color> kostenlos freizuschalten.",
      // ES
      "Comparte este juego con tus amigos en tu página de Facebook para desbloquear a "
      "<color=green>Vavad</color> gratis.",
      // PT
      "Compartilhe este jogo com seus amigos na sua página do Facebook para desbloquear "
      "<color=green>Vavad</color> de graça.",
      // SA
      "شارك هذه اللعبة مع أصدقائك على صفحتك في فيسبوك لفتح <color=green>Vavad</color> مجانًا.",
      // JP
      "Facebookページでこのゲームを友達にシェアすると、<color=green>Vavad</color>"
      "を無料でアンロックできます。",
      // KR
      "Facebook 페이지에서 친구들에게 이 게임을 공유하고 <color=green>Vavad</color>를 무료로 "
      "잠금 해제하세요.",
      // CN
      "在你的 Facebook 主页上与好友分享这款游戏，即可免费解锁<color=green>Vavad</color>。",
      // VN
      "Chia sẻ trò chơi này với bạn bè trên trang Facebook của bạn để mở khóa "
      "<color=green>Vavad</color> miễn phí.",
  };
  t.menuInvite = {
      "INVITE",  // EN
      "ПРИГЛАСИТЬ",  // RU
      "INVITER",  // FR
      "EINLADEN",  // DE
      "INVITAR",  // ES
      "CONVIDAR",  // PT
      "دعوة",  // SA
      "招待",  // JP
      "초대",  // KR
      "邀请",  // CN
      "MỜI",  // VN
  };
  t.menuButtonInvite = {
      "INVITE NOW",  // EN
      "ПРИГЛАСИТЬ СЕЙЧАС",  // RU
      "INVITER MAINTENANT",  // FR
      "JETZT EINLADEN",  // DE
      "INVITAR AHORA",  // ES
      "CONVIDAR AGORA",  // PT
      "ادعُ الآن",  // SA
      "今すぐ招待",  // JP
      "지금 초대",  // KR
      "立即邀请",  // CN
      "MỜI NGAY",  // VN
  };
  // The coins per invited friend go between the two halves.
  const Message inviteBefore = {
      "Send out invitations to your friends <color=green>(",  // EN
      "Отправьте приглашения друзьям <color=green>(",  // RU
      "Envoyez des invitations à vos amis <color=green>(",  // FR
      "Lade deine Freunde ein <color=green>(",  // DE
      "Envía invitaciones a tus amigos <color=green>(",  // ES
      "Envie convites para seus amigos <color=green>(",  // PT
      "أرسل دعوات إلى أصدقائك <color=green>(",  // SA
      "友達に招待を送ろう<color=green>（1人につき",  // JP
      "친구들에게 초대장을 보내세요 <color=green>(친구 1명당 ",  // KR
      "向好友发送邀请<color=green>（每位好友",  // CN
      "Gửi lời mời đến bạn bè <color=green>(",  // VN
  };
  const Message inviteAfter = {
      // EN
      " coins/ friend)</color>. The more friends you invite, the more coins you will get.",
      // RU
      " монет за друга)</color>. Чем больше друзей вы пригласите, тем больше монет получите.",
      // FR
      " pièces par ami)</color>. Plus vous invitez d'amis, plus vous gagnez de pièces.",
      // DE
      " Münzen pro Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du.",
      // ES
      " monedas por amigo)</color>. Cuantos más amigos invites, más monedas conseguirás.",
      // PT
      " moedas por amigo)</color>. Quanto mais amigos você convidar, mais moedas vai ganhar.",
      // SA
      " عملة لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر.",
      // JP
      "コイン）</color>。招待する友達が多いほど、たくさんのコインがもらえます。",
      // KR
      "코인)</color>. 더 많은 친구를 초대할수록 더 많은 코인을 받습니다.",
      // CN
      "金币）</color>。邀请的好友越多，获得的金币就越多。",
      // VN
      " xu mỗi người bạn)</color>. Càng mời nhiều bạn, bạn càng nhận được nhiều xu.",
  };
  t.menuNoteInvite = Compose(inviteBefore, std::to_string(coinBonusInvite), inviteAfter);
  t.menuMessageInvite = {
      "Come play this great game!",  // EN
      "Сыграй со мной в эту отличную игру!",  // RU
      "Viens jouer à ce super jeu !",  // FR
      "Komm und spiel dieses tolle Spiel!",  // DE
      "¡Ven a jugar a este juegazo!",  // ES
      "Venha jogar este jogo incrível!",  // PT
      "تعال والعب هذه اللعبة الرائعة!",  // SA
      "この最高のゲームで一緒に遊ぼう！",  // JP
      "이 멋진 게임을 함께 즐겨요!",  // KR
      "快来玩这款超棒的游戏！",  // CN
      "Hãy đến chơi trò chơi tuyệt vời này!",  // VN
  };
  t.menuTitleInvite = {
      "INVITE FRIENDS",  // EN
      "ПРИГЛАСИТЬ ДРУЗЕЙ",  // RU
      "INVITER DES AMIS",  // FR
      "FREUNDE EINLADEN",  // DE
      "INVITAR AMIGOS",  // ES
      "CONVIDAR AMIGOS",  // PT
      "دعوة الأصدقاء",  // SA
      "友達を招待",  // JP
      "친구 초대",  // KR
      "邀请好友",  // CN
      "MỜI BẠN BÈ",  // VN
  };
  t.menuRate = {
      "REVIEW",  // EN
      "ОТЗЫВ",  // RU
      "AVIS",  // FR
      "REZENSION",  // DE
      "RESEÑA",  // ES
      "AVALIAÇÃO",  // PT
      "مراجعة",  // SA
      "レビュー",  // JP
      "리뷰",  // KR
      "评论",  // CN
      "NHẬN XÉT",  // VN
  };
  t.menuButtonRate = {
      "RATE",  // EN
      "ОЦЕНИТЬ",  // RU
      "NOTER",  // FR
      "BEWERTEN",  // DE
      "VALORAR",  // ES
      "AVALIAR",  // PT
      "قيّم",  // SA
      "評価する",  // JP
      "평가하기",  // KR
      "评分",  // CN
      "ĐÁNH GIÁ",  // VN
  };
  t.menuNoteRate = {
      "<color=green>Rate</color> and review.",  // EN
      "<color=green>Оцените</color> игру и оставьте отзыв.",  // RU
      "<color=green>Notez</color> le jeu et laissez un avis.",  // FR
      "<color=green>Bewerte</color> das Spiel und schreib eine Rezension.",  // DE
      "<color=green>Valora</color> el juego y deja tu reseña.",  // ES
      "<color=green>Avalie</color> o jogo e deixe sua opinião.",  // PT
      "<color=green>قيّم</color> اللعبة واكتب مراجعتك.",  // SA
      "<color=green>評価</color>とレビューをお願いします。",  // JP
      "<color=green>평가</color>하고 리뷰를 남겨 주세요.",  // KR
      "<color=green>评分</color>并写下评论。",  // CN
      "<color=green>Đánh giá</color> và nhận xét.",  // VN
  };
}

// The text posted with a shared score: detail + ". " + start + " <score> " + end.
void FillShareStory(AllLanguages& t) {
  const Message noText{};
  const Message detailAfter = {
      " is a fun, addicting, endless running game.",  // EN
      " — весёлая и затягивающая бесконечная игра-раннер.",  // RU
      " est un jeu de course infinie amusant et addictif.",  // FR
      " ist ein lustiges Endlos-Laufspiel mit Suchtfaktor.",  // DE
      " es un divertido y adictivo juego de carreras sin fin.",  // ES
      " é um jogo de corrida infinita divertido e viciante.",  // PT
      " لعبة جري لا نهائية ممتعة ومسبّبة للإدمان.",  // SA
      "は、楽しくてハマる、エンドレスランゲームです。",  // JP
      "는 재미있고 중독성 있는 무한 달리기 게임입니다.",  // KR
      "是一款有趣又让人上瘾的无尽跑酷游戏。",  // CN
      " là một trò chơi chạy vô tận vui nhộn và gây nghiện.",  // VN
  };
  t.menuInforDetail = Compose(noText, t.gameName, detailAfter);
  // Only the Vietnamese opening is translated; every other language keeps the English words.
  t.menuInforStart = {
      "I scored",  // EN
      "I scored",  // RU
      "I scored",  // FR
      "I scored",  // DE
      "I scored",  // ES
      "I scored",  // PT
      "I scored",  // SA
      "I scored",  // JP
      "I scored",  // KR
      "I scored",  // CN
      "Tôi đã ghi được",  // VN
  };
  const Message endBefore = {
      "points, in ",  // EN
      "очков в ",  // RU
      "points dans ",  // FR
      "Punkte in ",  // DE
      "puntos en ",  // ES
      "pontos no ",  // PT
      "نقطة في ",  // SA
      "点を",  // JP
      "점을 ",  // KR
      "分，就在",  // CN
      "điểm trong ",  // VN
  };
  const Message endAfter = {
      ", what about you?",  // EN
      ", а сколько у вас?",  // RU
      ", et vous ?",  // FR
      ", und du?",  // DE
      ", ¿y tú?",  // ES
      ", e você?",  // PT
      "، ماذا عنك؟",  // SA
      "で獲得！あなたはどう？",  // JP
      "에서 기록했어요. 당신은요?",  // KR
      "里，你呢？",  // CN
      ", còn bạn thì sao?",  // VN
  };
  t.menuInforEnd = Compose(endBefore, t.gameName, endAfter);
}

void FillSettings(AllLanguages& t) {
  t.menuSetting = {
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
  t.menuLanguage = {
      "LANGUAGE",  // EN
      "ЯЗЫК",  // RU
      "LANGUE",  // FR
      "SPRACHE",  // DE
      "IDIOMA",  // ES
      "IDIOMA",  // PT
      "اللغة",  // SA
      "言語",  // JP
      "언어",  // KR
      "语言",  // CN
      "NGÔN NGỮ",  // VN
  };
  t.menuBGMusic = {
      "BACKGROUND MUSIC",  // EN
      "ФОНОВАЯ МУЗЫКА",  // RU
      "MUSIQUE DE FOND",  // FR
      "HINTERGRUNDMUSIK",  // DE
      "MÚSICA DE FONDO",  // ES
      "MÚSICA DE FUNDO",  // PT
      "الموسيقى الخلفية",  // SA
      "BGM",  // JP
      "배경 음악",  // KR
      "背景音乐",  // CN
      "NHẠC NỀN",  // VN
  };
  t.menuActionSound = {
      "GAME SOUNDS",  // EN
      "ЗВУКИ ИГРЫ",  // RU
      "SONS DU JEU",  // FR
      "SPIELSOUNDS",  // DE
      "SONIDOS DEL JUEGO",  // ES
      "SONS DO JOGO",  // PT
      "أصوات اللعبة",  // SA
      "効果音",  // JP
      "게임 사운드",  // KR
      "游戏音效",  // CN
      "ÂM THANH TRÒ CHƠI",  // VN
  };
  t.menuOn = {
      "On",  // EN
      "Вкл",  // RU
      "Activé",  // FR
      "An",  // DE
      "Activado",  // ES
      "Ligado",  // PT
      "تشغيل",  // SA
      "オン",  // JP
      "켜기",  // KR
      "开",  // CN
      "Bật",  // VN
  };
  t.menuOff = {
      "Off",  // EN
      "Выкл",  // RU
      "Désactivé",  // FR
      "Aus",  // DE
      "Desactivado",  // ES
      "Desligado",  // PT
      "إيقاف",  // SA
      "オフ",  // JP
      "끄기",  // KR
      "关",  // CN
      "Tắt",  // VN
  };
  t.menuLevelEffect = {
      "LEVEL OF EFFECTS",  // EN
      "УРОВЕНЬ ЭФФЕКТОВ",  // RU
      "NIVEAU DES EFFETS",  // FR
      "EFFEKTSTUFE",  // DE
      "NIVEL DE EFECTOS",  // ES
      "NÍVEL DE EFEITOS",  // PT
      "مستوى المؤثرات",  // SA
      "エフェクトレベル",  // JP
      "효과 수준",  // KR
      "特效等级",  // CN
      "MỨC HIỆU ỨNG",  // VN
  };
  t.menuLow = {
      "Low",  // EN
      "Низкий",  // RU
      "Faible",  // FR
      "Niedrig",  // DE
      "Bajo",  // ES
      "Baixo",  // PT
      "منخفض",  // SA
      "低",  // JP
      "낮음",  // KR
      "低",  // CN
      "Thấp",  // VN
  };
  t.menuMedium = {
      "Medium",  // EN
      "Средний",  // RU
      "Moyen",  // FR
      "Mittel",  // DE
      "Medio",  // ES
      "Médio",  // PT
      "متوسط",  // SA
      "中",  // JP
      "보통",  // KR
      "中",  // CN
      "Trung bình",  // VN
  };
  t.menuHigh = {
      "High",  // EN
      "Высокий",  // RU
      "Élevé",  // FR
      "Hoch",  // DE
      "Alto",  // ES
      "Alto",  // PT
      "مرتفع",  // SA
      "高",  // JP
      "높음",  // KR
      "高",  // CN
      "Cao",  // VN
  };
  t.menuSkyEffect = {
      "SKY EFFECTS",  // EN
      "ЭФФЕКТЫ НЕБА",  // RU
      "EFFETS DU CIEL",  // FR
      "HIMMELSEFFEKTE",  // DE
      "EFECTOS DEL CIELO",  // ES
      "EFEITOS DO CÉU",  // PT
      "مؤثرات السماء",  // SA
      "空のエフェクト",  // JP
      "하늘 효과",  // KR
      "天空特效",  // CN
      "HIỆU ỨNG BẦU TRỜI",  // VN
  };
  t.menuSensitivity = {
      "SENSITIVITY",  // EN
      "ЧУВСТВИТЕЛЬНОСТЬ",  // RU
      "SENSIBILITÉ",  // FR
      "EMPFINDLICHKEIT",  // DE
      "SENSIBILIDAD",  // ES
      "SENSIBILIDADE",  // PT
      "الحساسية",  // SA
      "感度",  // JP
      "감도",  // KR
      "灵敏度",  // CN
      "ĐỘ NHẠY",  // VN
  };
  t.menuSpeedJump = {
      "JUMP UP SPEED",  // EN
      "СКОРОСТЬ ПРЫЖКА",  // RU
      "VITESSE DE SAUT",  // FR
      "SPRUNGTEMPO",  // DE
      "VELOCIDAD DE SALTO",  // ES
      "VELOCIDADE DO PULO",  // PT
      "سرعة القفز",  // SA
      "ジャンプ速度",  // JP
      "점프 속도",  // KR
      "跳跃速度",  // CN
      "TỐC ĐỘ NHẢY",  // VN
  };
  t.menuCompititor = {
      "COMPETITOR\n(Need to reset)",  // EN
      "СОПЕРНИКИ\n(нужен перезапуск)",  // RU
      "ADVERSAIRE\n(redémarrage requis)",  // FR
      "GEGNER\n(Neustart nötig)",  // DE
      "RIVAL\n(requiere reinicio)",  // ES
      "OPONENTE\n(requer reinício)",  // PT
      "المنافس\n(يتطلب إعادة التشغيل)",  // SA
      "ライバル\n（再起動が必要）",  // JP
      "경쟁자\n(재시작 필요)",  // KR
      "对手\n（需要重启）",  // CN
      "ĐỐI THỦ\n(Cần khởi động lại)",  // VN
  };
  t.menuCurvedWorld = {
      "CURVED WORLD",  // EN
      "ИЗОГНУТЫЙ МИР",  // RU
      "MONDE COURBÉ",  // FR
      "GEKRÜMMTE WELT",  // DE
      "MUNDO CURVO",  // ES
      "MUNDO CURVO",  // PT
      "العالم المنحني",  // SA
      "カーブワールド",  // JP
      "곡면 월드",  // KR
      "弯曲世界",  // CN
      "THẾ GIỚI CONG",  // VN
  };
  t.menuPrivacyPolicy = {
      "PRIVACY POLICY",  // EN
      "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ",  // RU
      "POLITIQUE DE CONFIDENTIALITÉ",  // FR
      "DATENSCHUTZ",  // DE
      "POLÍTICA DE PRIVACIDAD",  // ES
      "POLÍTICA DE PRIVACIDADE",  // PT
      "سياسة الخصوصية",  // SA
      "プライバシーポリシー",  // JP
      "개인정보 처리방침",  // KR
      "隐私政策",  // CN
      "CHÍNH SÁCH BẢO MẬT",  // VN
  };
  t.menuQuitGame = {
      "QUIT GAME",  // EN
      "ВЫЙТИ ИЗ ИГРЫ",  // RU
      "QUITTER LE JEU",  // FR
      "SPIEL BEENDEN",  // DE
      "SALIR DEL JUEGO",  // ES
      "SAIR DO JOGO",  // PT
      "الخروج من اللعبة",  // SA
      "ゲーム終了",  // JP
      "게임 종료",  // KR
      "退出游戏",  // CN
      "THOÁT TRÒ CHƠI",  // VN
  };
}

}  // namespace

void FillMenuTexts(AllLanguages& tables, int coinBonusInvite) {
  FillMainPage(tables);
  FillMissions(tables);
  FillFreeGifts(tables);
  FillSocial(tables, coinBonusInvite);
  FillShareStory(tables);
  FillSettings(tables);
}

}  // namespace localisation::detail
