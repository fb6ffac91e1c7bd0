/*
 * Keeps posted calls in a first-in, first-out queue, each stamped with the frame of its posting,
 * and runs them in the Services phase of a later frame.
 */
#include "platform/local/replies.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

class Replies {
public:
    Replies() {
        world().onPhase(Phase::Services, [this] { deliver(); });
    }

    void post(Entity& owner, std::function<void()> call) { _waiting.push_back({owner, time().frame, std::move(call)}); }

private:
    struct Reply {
        Ref<Entity> owner;
        std::int64_t frame;
        std::function<void()> call;
    };

    void deliver() {
        // A reply posted in frame 10 fails 10 < 10 and waits for frame 11, so one that posts
        // another cannot prolong this loop.
        while (!_waiting.empty() && _waiting.front().frame < time().frame) {
            const Reply reply = std::move(_waiting.front());
            // Off the queue before the call, which may itself post and so change the deque.
            _waiting.pop_front();
            if (reply.owner)
                guarded(*reply.owner, reply.call);
        }
    }

    std::deque<Reply> _waiting;
};

} // namespace

void replyNextTick(Entity& owner, std::function<void()> reply) {
    perLaunch<Replies>().post(owner, std::move(reply));
}

} // namespace dustmark
