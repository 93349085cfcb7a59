// The base of every message that the game sends to its servers: the event logger's reports and the requests of the
// online core. A message is one compact JSON object whose keys are its fields, `clientTime` first and then the
// fields of the subclass in the order in which it adds them. Nothing is queued or retried: a message that fails is
// lost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/http.h"
#include "engine/services/json.h"
#include "foundation/prelude.h"

namespace brawlora::QLNetWork {

/// Receives a finished request: its status, the reply's body and, when no answer came, the error.
using WebCallback = std::function<void(const HttpResponse&)>;

class IMessage {
 public:
  virtual ~IMessage() = default;
  /// The logger's name for the event. Nothing sends it; the server messages have none and must not be asked.
  virtual std::string GetEvent() const = 0;
};

class CSMessage : public IMessage {
 public:
  /// Milliseconds since 1970 by the device's local clock, when the message was made. Two messages of one millisecond
  /// share it, and a clock set back gives smaller values: nothing orders them.
  std::int64_t clientTime;

  CSMessage();

  /// The wire form.
  Json ToJson() const;
  std::string Serialize() const { return ToJson().Dump(); }
  /// Such as "brawlora::QLNetWork::CSLevelLog", for the log.
  std::string FullTypeName() const;

  /// To the event logger, without the access key and without an answer. The flag is not used.
  void Send(bool isImportant) const;
  /// To `url`, with the access key when `isRequiredHeader`, without an answer.
  void Send(const std::string& url, bool isRequiredHeader) const;
  /// The same, and `callback` hears the answer unless the network failed.
  void Send(const std::string& url, bool isRequiredHeader, WebCallback callback) const;

 protected:
  /// The subclass's fields, in the order of the wire form: one row per key, which must not be `clientTime` nor
  /// repeat another.
  virtual Json::Members Fields() const = 0;
};

/// A message for one of the game's own servers, which knows no event names.
class CSServerMessage : public CSMessage {
 public:
  std::string GetEvent() const override;
};

}  // namespace brawlora::QLNetWork
