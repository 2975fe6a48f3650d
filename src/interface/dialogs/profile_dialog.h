// The window in which players are added, chosen and deleted. Slots count from 1, like the profile files.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scenes.h"
#include "interface/fwd.h"

namespace interface {

class ProfileDialog final : public engine::Component {
 public:
  static constexpr std::string_view EMPTY_PLAYER_SLOT = "---";

  void Bind(Binder& bind) override;

  void OnSelectPlayer(int index);
  void OnAddPlayer();
  void OnDeletePlayer();
  void DeletePlayerConfirmed();
  void ValidatePlayerName();

 private:
  void Start() override { Build(); }
  void Update() override;

  void Build();
  void ActivatePlayer(int index);
  void CreateDefaultProfileFile(int index);
  static void NotifyChanges();
  bool IsValid(int index) const;
  // 0 when there is none.
  int FirstSlot(bool valid) const;

  Handle<engine::InputField> inputField;
  std::vector<Handle<engine::Label>> players;
  engine::Template confirmation_;
  Handle<engine::Button> AddPlayerButton;
  Handle<engine::Button> DeletePlayerButton;
  engine::Color unselectedPlayerColor;
  engine::Color selectedPlayerColor;
  std::vector<bool> validProfiles;
};

}  // namespace interface
