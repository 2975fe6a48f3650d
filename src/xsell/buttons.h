// The buttons that lead to the more-games screen and to the rating page. They hide when they would lead nowhere.
#pragma once

#include <string>

#include "engine/scenes.h"
#include "xsell/xsell.h"

namespace xsell {

// The lettering is part of the picture, so the picture of the object's Image follows the language.
class XsellBaseButton : public engine::Component {
 public:
  void ReloadLocalizedTexture();

 protected:
  void Start() override;

 private:
  void Update() override;

  std::string prevLocale = "undefined";
  std::string textureName;
  engine::Rect spriteRect;
};

class XsellMoreGamesButton final : public XsellBaseButton {
 public:
  // While set, the next of these buttons to appear opens the screen by itself.
  static bool& AutoOpenOnCreate();

  void Bind(engine::Binder& bind) override;
  void OnActivate();

 private:
  void Start() override;

  engine::Template screen_;
  engine::Handle<engine::Object> instantiateParent;
};

class XsellRateGameButton final : public XsellBaseButton {
 public:
  void Bind(engine::Binder& bind) override;
  void OnActivate() { Xsell::RateApp(gameInfo.rateUrl); }

 private:
  void Start() override;

  Xsell::GameInfo gameInfo;
};

}  // namespace xsell
