/*
 * Builds the wire form that subclasses share and passes each send on to the one NetManager, so a
 * message holds data but no connection.
 */
#include "online/net/cs_message.h"

#include <typeinfo>

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/time/date_time.h"
#include "online/net/net_manager.h"

namespace brawlora::QLNetWork {

CSMessage::CSMessage() : clientTime(Clock::Now().Milliseconds()) {}

Json CSMessage::ToJson() const {
  Json::Members members = Fields();
  members.emplace(members.begin(), "clientTime", clientTime);
  return Json::Object(std::move(members));
}

// Because the class is polymorphic, `typeid(*this)` names the concrete message even when called
// through a base reference.
std::string CSMessage::FullTypeName() const { return engine::FullTypeName(typeid(*this)); }

void CSMessage::Send(bool /*isImportant*/) const { NetManager::Instance().Send(*this); }

void CSMessage::Send(const std::string& url, bool isRequiredHeader) const {
  NetManager::Instance().Send(url, isRequiredHeader, *this);
}

void CSMessage::Send(const std::string& url, bool isRequiredHeader, WebCallback callback) const {
  NetManager::Instance().Send(url, isRequiredHeader, *this, std::move(callback));
}

// Asking a request for an event name is a programming error, so it panics with the concrete type's
// name.
std::string CSServerMessage::GetEvent() const { Panic(FullTypeName() + " is a request, not a logged event"); }

}  // namespace brawlora::QLNetWork
