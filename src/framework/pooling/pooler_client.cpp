/*
 * Makes one object pool from the component's settings, either at creation or some frames after the
 * start. Both ways lead to `PoolItems`, where `poolingType` decides the parent of the copies.
 */
#include "framework/pooling/pooler_client.h"

#include "framework/core/supporter.h"
#include "framework/scheduling/lwatcher.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void PoolerClient::Describe(Fields& fields) {
  fields.Add("template", original);
  fields.Add("poolingType", poolingType);
  fields.Add("poolingKey", poolingKey);
  fields.Add("itemCount", itemCount);
  fields.Add("order", order);
}

void PoolerClient::onCreate() {
  if (order < 0) PoolItems();
}

void PoolerClient::onStart() {
  if (order >= 0 && original) LWatcher::ScheduleFrames({*this, [this] { PoolItems(); }}, order);
}

void PoolerClient::PoolItems() {
  // The name is stored, so later calls use the same key. Clients with blank keys and equally named
  // templates share one pool, and the last to run replaces it.
  if (original && Supporter::IsStrNull(poolingKey)) poolingKey = original->name;
  switch (poolingType) {
    case PoolingType::GlobalPool: return ObjectPooler::PoolAlwaysAlive(original, poolingKey, itemCount);
    case PoolingType::LocalPool: return ObjectPooler::PoolWithinScene(original, poolingKey, itemCount);
    case PoolingType::UnderThisTransform:
      return ObjectPooler::PoolUnderCustomTransform(original, poolingKey, GetNode(), itemCount);
  }
}

}  // namespace kerflop::inline Lumenkit
