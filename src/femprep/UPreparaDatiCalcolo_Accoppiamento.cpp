#include "femprep/UPreparaDatiCalcolo_Accoppiamento.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "femprep/UPreparaDatiCalcolo_Validazione.h"
#include "platform/nubrel/Inputmovra.h"

namespace femprep {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// A wall counts as dissipative when the structural type of the direction it
// resists declares dissipative walls and it is plain concrete.
bool MuroDissipativo(const nubrel::TInputMovra& m, const nubrel::TMur& w)
{
    if (w.TipoMateriale != 0 || w.TipoMuraturaArmata > 0)
        return false;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const bool lungoX = std::fabs(w.X2 - w.X1) >= std::fabs(w.Y2 - w.Y1);
    return (lungoX ? d.Regole.TipoStrutturaX : d.Regole.TipoStrutturaY).PareteDissipativa != 0;
}

// A solver node is supported: restrained or sprung in a freedom, the end of
// a member on soil or a vertex of a plate on soil.
std::vector<bool> NodiSostenuti(const corlin::TSefInput& sef)
{
    std::vector<bool> s(static_cast<std::size_t>(sef.NumNodi) + 1, false);
    for (int i = 1; i <= sef.NumNodi; ++i) {
        const auto& n = sef.Nodi[static_cast<std::size_t>(i)];
        for (int k = 0; k < 6; ++k)
            if (n.Vincoli[static_cast<std::size_t>(k)] != 0 || n.Molle[static_cast<std::size_t>(k)] != 0)
                s[static_cast<std::size_t>(i)] = true;
    }
    auto segna = [&](int i) {
        if (i >= 1 && i <= sef.NumNodi)
            s[static_cast<std::size_t>(i)] = true;
    };
    for (int a = 1; a <= sef.NumAste; ++a) {
        const auto& as = sef.Aste[static_cast<std::size_t>(a)];
        if (as.Terreno > 0) {
            segna(as.NodoI);
            segna(as.NodoJ);
        }
    }
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        if (p.Terreno <= 0)
            continue;
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                segna(p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)]);
    }
    // A node of a rigid block is supported when any node of its block is.
    std::vector<bool> master(static_cast<std::size_t>(sef.NumMaster) + 1, false);
    for (int i = 1; i <= sef.NumNodi; ++i) {
        const int mm = sef.Nodi[static_cast<std::size_t>(i)].Master;
        if (mm > 0 && mm <= sef.NumMaster && s[static_cast<std::size_t>(i)])
            master[static_cast<std::size_t>(mm)] = true;
    }
    for (int i = 1; i <= sef.NumNodi; ++i) {
        const int mm = sef.Nodi[static_cast<std::size_t>(i)].Master;
        if (mm > 0 && mm <= sef.NumMaster && master[static_cast<std::size_t>(mm)])
            s[static_cast<std::size_t>(i)] = true;
    }
    return s;
}

nubrel::TNodo NodoModello(const nubrel::TInputMovra& m, int piano, int filo)
{
    return m.GestioneNodi.getNodo(piano, filo);
}

} // namespace

uint8_t VerificaParetiDissipativeTelaio(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                        const corlin::TNodiEstremiMuro& bordo, int telaio)
{
    const std::vector<int32_t> fili = m.Telai.getFili(telaio);
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    int primo = 0, ultimo = 0;
    for (int s = 1; s <= np; ++s)
        for (std::size_t i = 0; i < fili.size(); ++i)
            for (std::size_t j = i + 1; j < fili.size(); ++j)
                if (m.Muri.getNumMuroFF(fili[i], fili[j], s) > 0) {
                    if (primo == 0)
                        primo = s;
                    ultimo = s;
                }
    if (primo == 0)
        return 2;
    const std::vector<int> f(fili.begin(), fili.end());
    const uint8_t codice = VerificaGeometriaGruppoPareti(m, primo, ultimo, f, true);
    if (codice != 0)
        return codice;
    // Base on the solver model: the bottom row of every wall of the lowest
    // storey between consecutive lines.
    const std::vector<bool> sostenuto = NodiSostenuti(sef);
    for (std::size_t i = 0; i + 1 < fili.size(); ++i) {
        const int n = m.Muri.getNumMuroFF(fili[i], fili[i + 1], primo);
        if (n <= 0)
            continue;
        const int g = m.Muri.getIndiceSef(n, primo);
        if (g <= 0 || g >= static_cast<int>(bordo.size()))
            return 1;
        for (int32_t k : bordo[static_cast<std::size_t>(g)].NodiSotto)
            if (k < 1 || k > sef.NumNodi || !sostenuto[static_cast<std::size_t>(k)])
                return 1;
    }
    return 0;
}

int CercaParetePerTraveAccoppiamento(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                     const corlin::TNodiEstremiMuro& bordo, int piano, int filo, const TIdentitaTrave& t)
{
    const auto a = NodoModello(m, t.Piano1, t.Filo1), b = NodoModello(m, t.Piano2, t.Filo2);
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    const int N = m.Muri.getNumElemsGlob();
    for (int gl = 1; gl <= N; ++gl) {
        int s, n;
        const nubrel::TMur w = m.Muri.getMuroGlob(gl, s, n);
        if (s != piano || (w.Filo1 != filo && w.Filo2 != filo) || !MuroDissipativo(m, w))
            continue;
        // The frame line of the wall must pass the dissipative-wall test.
        bool valido = false;
        for (int tl = 1; tl <= m.Telai.numElems() && !valido; ++tl)
            if (m.Telai.appartengonoFFTelaio(tl, w.Filo1, w.Filo2))
                valido = VerificaParetiDissipativeTelaio(m, sef, bordo, tl) == 0;
        if (!valido || !(l > 0))
            continue;
        // Its other end lies on the beam's line (within 1).
        const int altro = w.Filo1 == filo ? w.Filo2 : w.Filo1;
        const auto p = NodoModello(m, piano, altro);
        const double px = p.X - a.X, py = p.Y - a.Y, pz = p.Z - a.Z;
        const double cx = py * dz - pz * dy, cy = pz * dx - px * dz, cz = px * dy - py * dx;
        if (std::sqrt(cx * cx + cy * cy + cz * cz) / l <= 1.0)
            return gl;
    }
    return -1;
}

int CercaPareteEstremoTraveAccoppiamento(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                         const corlin::TNodiEstremiMuro& bordo, const TIdentitaTrave& t, bool inizio)
{
    return inizio ? CercaParetePerTraveAccoppiamento(m, sef, bordo, t.Piano1, t.Filo1, t)
                  : CercaParetePerTraveAccoppiamento(m, sef, bordo, t.Piano2, t.Filo2, t);
}

bool VerificaTraveAccoppiamento(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                const corlin::TNodiEstremiMuro& bordo, int asta, int& regola)
{
    regola = 0;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa norma = d.Codici.Normativa;
    // The coupling-beam rules of NTC 2008 §7.4.4.6 stand unchanged in NTC
    // 2018 §7.4.4.6 (diagonal reinforcement where the clear span is short
    // against the depth); the Eurocode has them for high ductility only
    // (EN 1998-1 5.5.3.5).
    const bool ntc = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    if (m.TipoInput != nubrel::TTipoInputMovra::Generico || asta < 1 || asta > m.GestioneAste.getNumElemsGlob() ||
        !(ntc || (norma == vantor::TNormativa::Eurocodici && d.Codici.ClasseDuttilita == 1)))
        return false;
    const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(asta);
    const TIdentitaTrave t{a.Piano1, a.Filo1, a.Piano2, a.Filo2};
    const auto n1 = NodoModello(m, t.Piano1, t.Filo1), n2 = NodoModello(m, t.Piano2, t.Filo2);
    const int piano = std::max(t.Piano1, t.Piano2);
    // 1 horizontal.
    if (std::fabs(n1.Z - n2.Z) > 1) {
        regola = 1;
        return false;
    }
    // 2 not part of a beam group: the model makes every beam a single span.
    // 3 rectangular concrete section.
    const int nt = m.EditorTipologie.numTipologie();
    if (a.Sezione < 1 || a.Sezione > nt ||
        FormaTipologia(m.EditorTipologie.Tipologia(a.Sezione).Forma) != TFormaTipologia::Rettangolare ||
        getMateriale(m, a.Sezione) != 0) {
        regola = 3;
        return false;
    }
    const vantor2::TSezione sz = m.EditorTipologie.Tipologia(a.Sezione);
    const double b = sz.D[1], h = sz.D[2];
    // 4 no column at either end.
    if (m.GestioneAste.getPosAsta(t.Filo1, piano) > 0 || m.GestioneAste.getPosAsta(t.Filo2, piano) > 0) {
        regola = 4;
        return false;
    }
    // 5 span less than three depths.
    if (!(std::hypot(n2.X - n1.X, n2.Y - n1.Y) < 3 * h)) {
        regola = 5;
        return false;
    }
    // 6, 7 no wall under it on its storey, nor above it.
    if (m.Muri.getNumMuroFF(t.Filo1, t.Filo2, piano) > 0) {
        regola = 6;
        return false;
    }
    if (piano + 1 <= d.NumPiani && m.Muri.getNumMuroFF(t.Filo1, t.Filo2, piano + 1) > 0) {
        regola = 7;
        return false;
    }
    // 8 a valid dissipative wall at both ends.
    const int w1 = CercaPareteEstremoTraveAccoppiamento(m, sef, bordo, t, true);
    const int w2 = CercaPareteEstremoTraveAccoppiamento(m, sef, bordo, t, false);
    if (w1 < 0 || w2 < 0) {
        regola = 8;
        return false;
    }
    // 9 walls at least as thick as the beam is wide.
    int s, n;
    if (m.Muri.getMuroGlob(w1, s, n).Spessore < b || m.Muri.getMuroGlob(w2, s, n).Spessore < b) {
        regola = 9;
        return false;
    }
    // 10 depth at least the floor thickness on each side plus 10.
    double solaio = 0;
    for (int lato = 0; lato <= 1; ++lato) {
        const int k = m.SolaiMaglie.getNumMagliaFF(t.Filo1, t.Filo2, piano, lato);
        const double sp = k > 0 ? m.SolaiMaglie.getSpessore(k, piano) : 0.0;
        solaio = std::max(solaio, sp);
    }
    if (h < solaio + 10) {
        regola = 10;
        return false;
    }
    return true;
}

} // namespace femprep
