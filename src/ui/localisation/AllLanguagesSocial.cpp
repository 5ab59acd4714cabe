// Texts of the social-network login screen, in language order.
#include "ui/localisation/AllLanguagesSocial.h"

namespace localisation {

namespace {

SocialLanguages Build() {
  SocialLanguages t;
  t.loginTitle = {
      "FACEBOOK LOG IN",  // EN
      "ВХОД ЧЕРЕЗ FACEBOOK",  // RU
      "CONNEXION FACEBOOK",  // FR
      "FACEBOOK-ANMELDUNG",  // DE
      "INICIAR SESIÓN EN FACEBOOK",  // ES
      "ENTRAR NO FACEBOOK",  // PT
      "تسجيل الدخول إلى فيسبوك",  // SA
      "Facebookにログイン",  // JP
      "페이스북 로그인",  // KR
      "登录 Facebook",  // CN
      "ĐĂNG NHẬP FACEBOOK",  // VN
  };
  t.loginVisit = {
      "On your phone or computer, go to",  // EN
      "На телефоне или компьютере откройте",  // RU
      "Sur votre téléphone ou ordinateur, allez sur",  // FR
      "Öffne auf deinem Handy oder Computer",  // DE
      "En tu teléfono u ordenador, ve a",  // ES
      "No seu telemóvel ou computador, abra",  // PT
      "على هاتفك أو حاسوبك، افتح",  // SA
      "スマートフォンかパソコンで次を開いてください",  // JP
      "휴대폰이나 컴퓨터에서 다음 주소로 이동하세요",  // KR
      "在手机或电脑上打开",  // CN
      "Trên điện thoại hoặc máy tính, hãy mở",  // VN
  };
  t.loginEnter = {
      "and enter this code:",  // EN
      "и введите этот код:",  // RU
      "et saisissez ce code :",  // FR
      "und gib diesen Code ein:",  // DE
      "e introduce este código:",  // ES
      "e introduza este código:",  // PT
      "وأدخل هذا الرمز:",  // SA
      "このコードを入力してください：",  // JP
      "이 코드를 입력하세요:",  // KR
      "并输入此代码：",  // CN
      "và nhập mã này:",  // VN
  };
  t.loginWaiting = {
      "Waiting for your confirmation...",  // EN
      "Ожидаем подтверждения...",  // RU
      "En attente de votre confirmation...",  // FR
      "Warte auf deine Bestätigung...",  // DE
      "Esperando tu confirmación...",  // ES
      "À espera da sua confirmação...",  // PT
      "في انتظار تأكيدك...",  // SA
      "確認を待っています...",  // JP
      "확인을 기다리는 중...",  // KR
      "正在等待您的确认...",  // CN
      "Đang chờ bạn xác nhận...",  // VN
  };
  t.loginCancel = {
      "CANCEL",  // EN
      "ОТМЕНА",  // RU
      "ANNULER",  // FR
      "ABBRECHEN",  // DE
      "CANCELAR",  // ES
      "CANCELAR",  // PT
      "إلغاء",  // SA
      "キャンセル",  // JP
      "취소",  // KR
      "取消",  // CN
      "HỦY",  // VN
  };
  return t;
}

}  // namespace

const SocialLanguages& SocialTexts() {
  static const SocialLanguages texts = Build();
  return texts;
}

}  // namespace localisation
