/*
 * Each object gets a fresh token and number; destruction marks the token dead.
 */
#include "platform/Object.h"

namespace tp {
namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : m_token(std::make_shared<LifeToken>()), m_instanceId(g_nextInstanceId++) {}

Object::~Object() { m_token->alive = false; }

}  // namespace tp
