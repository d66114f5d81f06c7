// The faces of the online pack's download, of which one shows at a time. The download window and the loading
// screens' panel each hold one set.
#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "shell/windows/view.h"

namespace ladle::hud {

class DownloadViews : public shell::View {
 public:
  base::Signal<> onConfirm;
  base::Signal<> onCancel;
  base::Signal<> onDone;

  // Shows the view of the download's state, and stops waiting for an answer. Where the download must wait for
  // Wi-Fi it tells the native layer so instead, and gives false.
  bool Refresh();

  // Asks for the pack and shows that it is connecting; with no answer in time, the download has failed.
  // False, and nothing happens, without a network.
  bool Fetch(float failSeconds);
  void StopWaiting() const { linkFailed_.Cancel(); }

  void SetDownloadingPercent(const std::string& percent) const;

  // Stops any download, so that the pack is on offer again.
  static void CancelFetch();

 protected:
  void Bind() override;

 private:
  enum class Face { Prompt, Connecting, Downloading, Failed, Succeeded, NoNetwork };

  static std::optional<Face> CurrentFace();
  void Show(Face face) const;
  void OnLinkFailed();

  engine::Timer linkFailed_;
};

}  // namespace ladle::hud
