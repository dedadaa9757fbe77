#pragma once
// Subscribable events of the model component.
#include <functional>
#include <map>
#include <utility>

namespace nubrel {

template <class... Arg>
class TEvento {
public:
    using Gestore = std::function<void(Arg...)>;
    // Returns a key for Revoca.
    int Sottoscrivi(Gestore g)
    {
        gestori_.emplace(++ultimo_, std::move(g));
        return ultimo_;
    }
    void Revoca(int chiave) { gestori_.erase(chiave); }
    bool Vuoto() const { return gestori_.empty(); }
    template <class... A>
    void Emetti(A&&... a) const
    {
        // A copy, so that a handler may subscribe or revoke while it runs.
        const auto copia = gestori_;
        for (const auto& [k, g] : copia)
            g(a...);
    }

private:
    std::map<int, Gestore> gestori_;
    int ultimo_ = 0;
};

} // namespace nubrel
