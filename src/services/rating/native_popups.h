#pragma once

#include <string>

#include "engine/async/promise.h"
#include "services/rating/message_state.h"

namespace Corvana::Services::MetaGame::Rating {

// The platform's popups, for callers that need not know which platform it is.

/// The rate-us dialog, with a promise of its answer.
class NativeRateUS {
 public:
  NativeRateUS(std::string title, std::string message, std::string yes = "Rate app", std::string later = "Later",
               std::string no = "No, thanks");

  void SetAppLink(std::string link) { appLink = std::move(link); }

  /// Shows the dialog. The answer comes even when this object has gone by then.
  engine::Promise<MESSAGE_STATE> InitRateUS();

  /// Settles the promise, unless it has been.
  void CallBack(MESSAGE_STATE state) const;

 private:
  std::string title;
  std::string message;
  std::string yes;
  std::string later;
  std::string no;
  std::string appLink;
  engine::Promise<MESSAGE_STATE> promise;
};

/// A yes-or-no dialog whose yes opens a web page.
class NativeDialog {
 public:
  NativeDialog(std::string title, std::string message, std::string yesButtonText = "Yes",
               std::string noButtonText = "No");

  void SetUrlString(std::string url) { urlString = std::move(url); }

  /// Shows the dialog.
  void Init() const;

 private:
  std::string title;
  std::string message;
  std::string yesButton;
  std::string noButton;
  std::string urlString;
};

/// A message, shown as soon as it is constructed.
class NativeMessage {
 public:
  NativeMessage(const std::string& title, const std::string& message, const std::string& ok = "Ok") {
    init(title, message, ok);
  }

  void init(const std::string& title, const std::string& message, const std::string& ok) const;
};

/// The store's own review sheet, which Android does not have.
struct NativeReviewRequest {
  static void RequestReview() {}
};

}  // namespace Corvana::Services::MetaGame::Rating
