// Geometry and self weight of the model's members: they need the owning
// model (nodes, fixed lines, section types, materials).
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/nubrel/Gestioneaste.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

constexpr double Gradi = 180.0 / 3.14159265358979323846;

struct TEstremo {
    int Piano = 0, Nodo = 0;
    bool operator==(const TEstremo&) const = default;
    bool operator<(const TEstremo& o) const { return std::pair(Piano, Nodo) < std::pair(o.Piano, o.Nodo); }
};

TEstremo Inizio(const TAstaMovra& a) { return {a.Piano1, a.Filo1}; }
TEstremo Fine(const TAstaMovra& a) { return {a.Piano2, a.Filo2}; }

} // namespace

const TInputMovra& TGestioneAste::Modello() const
{
    if (!modello_)
        throw vantor::ESituazioneNonPrevista("aste senza modello");
    return *modello_;
}

float TGestioneAste::getPesoProprio(int piano, int num) const
{
    const auto& a = Elem(piano, num).Asta;
    const auto& m = Modello();
    if (a.Sezione <= 0)
        return 0.0f;
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(a.Sezione);
    const double area = vantor2::ParametriSezione(s)[0]; // cm²
    double gamma = 0;                                      // daN/m³
    if (FormaTipologia(s.Forma) == TFormaTipologia::Composta) {
        gamma = s.PesoSpecificoK;
    } else {
        using vantor2::TTipoMateriale;
        const auto& e = m.EditorMateriali;
        switch (s.TipoMateriale) {
        case 0: gamma = e.Cls(s.NumMateriale).PesoSpecifico; break;
        case 2: gamma = e.Generico(TTipoMateriale::AcciaioCarpenteria, s.NumMateriale).PesoSpecifico; break;
        case 3: gamma = e.Generico(TTipoMateriale::Legno, s.NumMateriale).PesoSpecifico; break;
        case 4: gamma = e.Generico(TTipoMateriale::Muratura, s.NumMateriale).PesoSpecifico; break;
        default: gamma = 0; break;
        }
    }
    return static_cast<float>(area * 1e-4 * gamma);
}

void TGestioneAste::getAngAsta(int piano, int num, double& angolo1, double& angolo2) const
{
    const auto& a = Elem(piano, num).Asta;
    const auto& m = Modello();
    const double angSez = a.Sezione > 0 ? m.EditorTipologie.Tipologia(a.Sezione).Angolo : 0.0;
    if (AstaOrizzontale(a.TipoAsta)) {
        const TNodo n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
        const TNodo n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
        const double dx = static_cast<double>(n2.X) - n1.X, dy = static_cast<double>(n2.Y) - n1.Y;
        angolo1 = a.Rotazione + angSez;
        angolo2 = dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx) * Gradi;
        return;
    }
    // A column on a fixed line turns with the line.
    const double angFilo = a.Filo1 >= 1 && a.Filo1 <= m.FiliFissi.numFili() && m.GestioneNodi.getNodo(a.Piano1, a.Filo1).Tipo == 0
                               ? m.FiliFissi.getFilo(a.Filo1).Angolo
                               : 0.0;
    angolo2 = angFilo + angSez + a.Rotazione;
    angolo1 = angolo2 - 90.0;
}

// The pieces are chained through free nodes (not on a fixed line) that two
// members of the same direction and section share and no other member uses.
TVetPiano_Num TGestioneAste::getTrattiAsta(int piano, int num) const
{
    const auto& m = Modello();
    const TAstaMovra& base = Elem(piano, num).Asta;
    auto libero = [&](const TEstremo& e) {
        if (e.Nodo <= m.FiliFissi.numFili() || e.Nodo > m.GestioneNodi.numElementi(e.Piano))
            return false;
        return m.GestioneNodi.getNodo(e.Piano, e.Nodo).Tipo != 0;
    };
    // The single other piece meeting at node e, or {-1, -1}.
    auto prossimo = [&](const TPianoNum& da, const TEstremo& e) -> TPianoNum {
        if (!libero(e))
            return {-1, -1};
        TPianoNum trovato{-1, -1};
        int conta = 0;
        for (const auto& pn : m.getAsteNodo(e.Piano, e.Nodo)) {
            if (pn == da)
                continue;
            ++conta;
            trovato = pn;
        }
        if (conta != 1)
            return {-1, -1};
        const auto& b = Elem(trovato.Piano, trovato.Num).Asta;
        if (AstaOrizzontale(b.TipoAsta) != AstaOrizzontale(base.TipoAsta) || b.Sezione != base.Sezione)
            return {-1, -1};
        return trovato;
    };
    // Walk back to the first piece.
    TPianoNum primo{piano, num};
    TEstremo capo = Inizio(base);
    std::set<std::pair<int, int>> visti{{piano, num}};
    for (;;) {
        const TPianoNum p = prossimo(primo, capo);
        if (p.Piano < 0 || !visti.insert({p.Piano, p.Num}).second)
            break;
        const auto& b = Elem(p.Piano, p.Num).Asta;
        capo = Inizio(b) == capo ? Fine(b) : Inizio(b);
        primo = p;
    }
    // Then forward to the last one.
    TVetPiano_Num r{primo};
    const auto& a0 = Elem(primo.Piano, primo.Num).Asta;
    TEstremo coda = Inizio(a0) == capo ? Fine(a0) : Inizio(a0);
    std::set<std::pair<int, int>> inLista{{primo.Piano, primo.Num}};
    for (;;) {
        const TPianoNum p = prossimo(r.back(), coda);
        if (p.Piano < 0 || !inLista.insert({p.Piano, p.Num}).second)
            break;
        const auto& b = Elem(p.Piano, p.Num).Asta;
        coda = Inizio(b) == coda ? Fine(b) : Inizio(b);
        r.push_back(p);
    }
    return r;
}

TVetPiano_Num TGestioneAste::getTrattiAsta_IdLoc(int piano, int num) const
{
    const auto pezzi = getTrattiAsta(piano, num);
    const auto& a0 = Elem(pezzi.front().Piano, pezzi.front().Num).Asta;
    TEstremo cur = Inizio(a0);
    if (pezzi.size() > 1) {
        // The first piece starts at the end it does not share with the second.
        const auto& a1 = Elem(pezzi[1].Piano, pezzi[1].Num).Asta;
        if (Inizio(a0) == Inizio(a1) || Inizio(a0) == Fine(a1))
            cur = Fine(a0);
    }
    TVetPiano_Num r{{cur.Piano, cur.Nodo}};
    for (const auto& p : pezzi) {
        const auto& b = Elem(p.Piano, p.Num).Asta;
        cur = Inizio(b) == cur ? Fine(b) : Inizio(b);
        r.push_back({cur.Piano, cur.Nodo});
    }
    return r;
}

} // namespace nubrel

namespace nubrel {

TDestUso TGestioneAste::getValDestUso(int piano, int num) const
{
    Elem(piano, num); // range check
    return Modello().DatiGenModello.StrutturaDatiGenerali.DestinazioniUso[piano];
}

float TGestioneAste::getAngFiloFisso(int glob) const
{
    int piano = 0, num = 0;
    const auto& a = ElemGlob(glob, piano, num).Asta;
    const auto& m = Modello();
    if (a.Filo1 < 1 || a.Filo1 > m.FiliFissi.numFili())
        return 0.0f;
    if (a.Filo1 <= m.GestioneNodi.numElementi(a.Piano1) && m.GestioneNodi.getNodo(a.Piano1, a.Filo1).Tipo != 0)
        return 0.0f;
    return m.FiliFissi.getFilo(a.Filo1).Angolo;
}

std::vector<TGestioneAste::TVincoliTratto> TGestioneAste::vincoliTrattiAsta(int piano, int num, int numTratti) const
{
    const auto& a = Elem(piano, num).Asta;
    if (numTratti < 1)
        vantor::LanciaRangeError(numTratti, 1, 1 << 30);
    std::vector<TVincoliTratto> r(static_cast<std::size_t>(numTratti));
    const auto& p = Elem(piano, num).VincoliParziali;
    // Translations X, Y, Z, rotations X, Y, Z to rotations first.
    auto ordine = [](const std::array<float, 6>& v) { return std::array<float, 6>{v[3], v[4], v[5], v[0], v[1], v[2]}; };
    for (auto& t : r)
        t.PerValore = p.PerValore != 0;
    r.front().MascheraIni = a.SvincoliIni;
    r.front().ValoriIni = ordine(p.Ini);
    r.back().MascheraFin = a.SvincoliFin;
    r.back().ValoriFin = ordine(p.Fin);
    return r;
}

} // namespace nubrel

namespace nubrel {

bool TGestioneAste::getPosPlinti(int piano, int num, std::vector<vantor::TPointS>& pali) const
{
    const auto& e = Elem(piano, num);
    pali = e.Plinti.Posizioni;
    if (pali.empty())
        return true;
    const auto& a = e.Asta;
    const auto& m = Modello();
    const TNodo n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
    const TNodo n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    const double b = a.Sezione > 0 ? std::max(0.0f, m.EditorTipologie.Tipologia(a.Sezione).D[1]) : 0.0;
    // Half the width each side, and 1 cm for the rounding of the input.
    const double tol = b / 2 + 1.0;
    const double dx = static_cast<double>(n2.X) - n1.X, dy = static_cast<double>(n2.Y) - n1.Y;
    const double L2 = dx * dx + dy * dy;
    for (const auto& p : pali) {
        const double px = static_cast<double>(p.X) - n1.X, py = static_cast<double>(p.Y) - n1.Y;
        const double t = L2 > 0 ? (px * dx + py * dy) / L2 : 0.0;
        const double L = std::sqrt(L2);
        const double lungo = t * L, traverso = L > 0 ? std::abs(px * dy - py * dx) / L : std::hypot(px, py);
        if (lungo < -tol || lungo > L + tol || traverso > tol)
            return false;
    }
    return true;
}

} // namespace nubrel
