#include "platform/vantor/U_trovapoligonoesterno.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/vantor/Errori.h"

namespace vantor::U_trovapoligonoesterno {

TVetInteger ElaboraPoligonoEsterno(const TVetPointS& Punti, const TVetLatiGrafo& Lati, int Tipo)
{
    if (Tipo != 0)
        throw EMovra("Tipo di poligono esterno non previsto: " + std::to_string(Tipo));
    const int n = static_cast<int>(Punti.size());
    std::vector<std::set<int>> vicini(static_cast<std::size_t>(n));
    for (const auto& l : Lati) {
        if (l.I < 0 || l.I >= n || l.J < 0 || l.J >= n)
            throw ERangeError("lato con un punto inesistente");
        if (l.I == l.J || Punti[l.I] == Punti[l.J])
            continue;
        vicini[l.I].insert(l.J);
        vicini[l.J].insert(l.I);
    }
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (vicini[i].empty())
            continue;
        if (start < 0 || Punti[i].Y < Punti[start].Y || (Punti[i].Y == Punti[start].Y && Punti[i].X < Punti[start].X))
            start = i;
    }
    TVetInteger out;
    if (start < 0)
        return out;
    auto ang = [&](int a, int b) {
        return std::atan2(double(Punti[b].Y) - Punti[a].Y, double(Punti[b].X) - Punti[a].X);
    };
    // Arriving at v from u, leave by the edge met first turning
    // counter-clockwise from the way back to u: the walk then hugs the outer
    // face, which stays on its right, and goes round counter-clockwise. The
    // start behaves as if reached from straight below.
    const double due_pi = 2.0 * 3.14159265358979323846;
    int prev = -1, cur = start;
    double dirIndietro = -due_pi / 4;
    int primoSucc = -1;
    const std::size_t limite = 2 * Lati.size() + 2;
    for (std::size_t passo = 0; passo < limite; ++passo) {
        int best = -1;
        double bestAng = 0;
        for (int w : vicini[cur]) {
            double a = ang(cur, w) - dirIndietro;
            while (a <= 1e-12)
                a += due_pi;
            while (a > due_pi + 1e-12)
                a -= due_pi;
            if (w == prev && vicini[cur].size() > 1)
                a = due_pi + 1; // turning back only at a dead end
            if (best < 0 || a < bestAng) {
                best = w;
                bestAng = a;
            }
        }
        if (cur == start && passo > 0 && best == primoSucc)
            break;
        if (passo == 0)
            primoSucc = best;
        out.push_back(cur);
        prev = cur;
        cur = best;
        dirIndietro = ang(cur, prev);
    }
    return out;
}

} // namespace vantor::U_trovapoligonoesterno
