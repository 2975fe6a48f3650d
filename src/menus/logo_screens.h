// The scenes before the main menu.
#pragma once

#include <vector>

#include "menus/fwd.h"

namespace menus {

// What both logo scenes have: a logo's timing, and the way in which it fades.
class LogoShow : public engine::Component {
 public:
  void Bind(Binder& bind) override;

  // Through the canvas group of the image's object if it has one, so that a logo can be made of several parts.
  static void SetAlpha(engine::Image& image, float alpha);
  static float GetAlpha(const engine::Image& image);

 protected:
  float fadeTime = 0;
  float logoDuration = 0;
  float timer = -1;  // the first second stays empty
};

// The first scene. It has no logo to wait for, and passes straight on.
class PublisherLogoScreen final : public LogoShow {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Handle<engine::Image> LogoObject;
};

// <LogoScreen BgObject="Back" fadeTime="0.5" logoDuration="2"><Logo image="Studio" bgColor="#000000"/></LogoScreen>
class LogoScreen final : public LogoShow {
 public:
  struct Logo {
    Handle<engine::Image> image;
    engine::Color bgColor;

    void Bind(Binder& bind);
  };

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Update() override;
  float AlphaAt(float seconds) const;

  std::vector<Logo> logos;
  Handle<engine::Image> BgObject;
};

}  // namespace menus
