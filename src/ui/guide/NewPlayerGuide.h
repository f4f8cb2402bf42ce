#pragma once

#include "ui/guide/TutorialForm.h"

// The chain that leads a new player from the first recruit to the first adventure. Each popup waits for the message
// that says its step is done, opens the next one and closes.
namespace Lumenfall {

class TutorialUIForm : public TutorialForm {
 public:
  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void Update() override;
  void HidePainting();

 private:
  int count = 0;
  bool m_stageWritten = false;
};

class RecruitTutorialUIForm : public TutorialForm {
 public:
  void OnOpen(const std::any& userData) override;
};

class Tutorial1UIForm : public TutorialForm {
 public:
  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void HidePainting();
};

class Tutorial2UIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
};

class Tutorial3UIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
};

class Tutorial4UIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
};

class SelectForceTutorialUIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
};

class Tutorial5UIForm : public TutorialForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
};

}  // namespace Lumenfall
