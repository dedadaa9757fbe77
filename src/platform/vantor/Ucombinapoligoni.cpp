#include "platform/vantor/Ucombinapoligoni.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"

namespace vantor::Ucombinapoligoni {

namespace {

// Single coordinates in cm to integers at 1e-6 cm.
constexpr double Scala = 1e6;

ClipperLib::Path Percorso(const TpoligonoS& p)
{
    if (p.N < 0 || p.N > static_cast<int>(TPointArrayS::size()))
        throw ERangeError("numero di vertici " + std::to_string(p.N));
    ClipperLib::Path out;
    for (int i = 0; i < p.N; ++i)
        out.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.P[i].X * Scala)),
                         static_cast<ClipperLib::cInt>(std::llround(p.P[i].Y * Scala)));
    return out;
}

TpoligonoS Poligono(const ClipperLib::Path& path)
{
    if (path.size() > TPointArrayS::size())
        throw ERangeError("poligono risultante di " + std::to_string(path.size()) + " vertici");
    TpoligonoS p;
    p.N = static_cast<int32_t>(path.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        p.P[static_cast<long long>(i)] = {static_cast<float>(path[i].X / Scala), static_cast<float>(path[i].Y / Scala)};
    return p;
}

TEtichettaVertice Etichetta(const TPointS& q, const TVetPoligonoS& A, const TVetPoligonoS& B, int prec)
{
    TEtichettaVertice e;
    auto cerca = [&](const TVetPoligonoS& set, int& pol, int& lato) {
        for (std::size_t k = 0; k < set.size(); ++k)
            for (int i = 0; i < set[k].N; ++i)
                if (Libreriag::ptInSegmento(q, set[k].P[i], set[k].P[(i + 1) % set[k].N], prec)) {
                    pol = static_cast<int>(k);
                    lato = i;
                    return true;
                }
        return false;
    };
    int pa = -1, la = -1, pb = -1, lb = -1;
    const bool sa = cerca(A, pa, la), sb = cerca(B, pb, lb);
    if (sa) {
        e.Operando = sb ? 3 : 1;
        e.Poligono = pa;
        e.Lato = la;
    } else if (sb) {
        e.Operando = 2;
        e.Poligono = pb;
        e.Lato = lb;
    }
    return e;
}

} // namespace

uint8_t CombinaPoligoni(const TVetPoligonoS& A, const TVetPoligonoS& B, int Codice,
                        TVetPoligonoS& Risultato, std::vector<TVetEtichette>& Etichette,
                        int Opz1, int Opz2, int Prec)
{
    Risultato.clear();
    Etichette.clear();
    ClipperLib::ClipType tipo;
    switch (Codice) {
    case OpIntersezione: tipo = ClipperLib::ctIntersection; break;
    case OpDifferenza: tipo = ClipperLib::ctDifference; break;
    case OpUnione: tipo = ClipperLib::ctUnion; break;
    default: throw EMovra("Codice di operazione tra poligoni non valido: " + std::to_string(Codice));
    }
    ClipperLib::Clipper c;
    for (const auto& p : A) {
        auto path = Percorso(p);
        if (path.size() >= 3)
            c.AddPath(path, ClipperLib::ptSubject, true);
    }
    for (const auto& p : B) {
        auto path = Percorso(p);
        if (path.size() >= 3)
            c.AddPath(path, ClipperLib::ptClip, true);
    }
    ClipperLib::PolyTree albero;
    c.Execute(tipo, albero, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<ClipperLib::Path> esterni, fori;
    for (ClipperLib::PolyNode* n = albero.GetFirst(); n; n = n->GetNext()) {
        ClipperLib::Path path = n->Contour;
        ClipperLib::CleanPolygon(path, 2.0);
        if (path.size() < 3 || ClipperLib::Area(path) == 0.0)
            continue;
        (n->IsHole() ? fori : esterni).push_back(path);
    }
    auto perArea = [](const ClipperLib::Path& a, const ClipperLib::Path& b) {
        return std::fabs(ClipperLib::Area(a)) > std::fabs(ClipperLib::Area(b));
    };
    std::stable_sort(esterni.begin(), esterni.end(), perArea);
    std::stable_sort(fori.begin(), fori.end(), perArea);

    bool esterniAntiorari = true;
    if (Opz2 == 1 && !A.empty() && A[0].N >= 3)
        esterniAntiorari = Libreriag::AreaConSegno(A[0].N, A[0].P) >= 0;
    auto orienta = [](ClipperLib::Path& p, bool antiorario) {
        if ((ClipperLib::Area(p) > 0) != antiorario)
            ClipperLib::ReversePath(p);
    };
    auto aggiungi = [&](ClipperLib::Path& p, bool antiorario) {
        orienta(p, antiorario);
        TpoligonoS pol = Poligono(p);
        TVetEtichette et(static_cast<std::size_t>(pol.N));
        for (int i = 0; i < pol.N; ++i)
            et[static_cast<std::size_t>(i)] = Etichetta(pol.P[i], A, B, Prec);
        Risultato.push_back(pol);
        Etichette.push_back(std::move(et));
    };
    for (auto& p : esterni)
        aggiungi(p, esterniAntiorari);
    if (Opz1 != 1)
        for (auto& p : fori)
            aggiungi(p, !esterniAntiorari);
    return Risultato.empty() ? 1 : 0;
}

uint8_t CombinaPoligoni(int N1, int N2, const TPointArrayS& P1, const TPointArrayS& P2,
                        int Codice, TVetPoligonoS& Risultato, TMatInteger& Operandi,
                        TMatInteger& Lati, int Opz1, int Opz2, int Prec)
{
    TVetPoligonoS a(1), b(1);
    a[0].N = N1;
    a[0].P = P1;
    b[0].N = N2;
    b[0].P = P2;
    std::vector<TVetEtichette> et;
    const uint8_t esito = CombinaPoligoni(a, b, Codice, Risultato, et, Opz1, Opz2, Prec);
    Operandi.assign(et.size(), {});
    Lati.assign(et.size(), {});
    for (std::size_t k = 0; k < et.size(); ++k)
        for (const auto& e : et[k]) {
            Operandi[k].push_back(e.Operando);
            Lati[k].push_back(e.Lato);
        }
    return esito;
}

uint8_t CombinaPoligoniNew(const TpoligonoS& Da, const TVetPoligonoS& DaTogliere,
                           TVetPoligonoS& Risultato)
{
    std::vector<TVetEtichette> et;
    return CombinaPoligoni(TVetPoligonoS{Da}, DaTogliere, OpDifferenza, Risultato, et);
}

} // namespace vantor::Ucombinapoligoni
