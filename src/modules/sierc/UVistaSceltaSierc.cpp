#include "modules/sierc/UVistaSceltaSierc.h"

#include <algorithm>
#include <cmath>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor2/Tipologie.h"

namespace sierc {

namespace {

using F = TVisVerSelElem;

constexpr uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF)
{
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}
constexpr uint32_t GrigioScuro = Argb(48, 48, 48), Grigio = Argb(128, 128, 128), Bianco = Argb(255, 255, 255);

// A translucent colour: the unpickable members outside the picking mode.
uint32_t Trasparente(uint32_t c) { return (c & 0x00FFFFFFu) | (static_cast<uint32_t>(0.7 * 255 + 0.5) << 24); }

const TDatiElem_VisRisVer* Voce(const TVetDatiVer& v, int numero)
{
    return numero >= 1 && static_cast<std::size_t>(numero) < v.size() ? &v[static_cast<std::size_t>(numero)] : nullptr;
}

bool PuntoNodo(const nubrel::TInputMovra& m, int piano, int nodo, corlin::TPunto3& p)
{
    if (piano < 0 || piano > nubrel::MaxPiani || nodo < 1 || nodo > m.GestioneNodi.numElementi(piano))
        return false;
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    p = {n.X, n.Y, n.Z};
    return true;
}

} // namespace

int32_t CodiceVistaSierc(TVisVerSelElem famiglia, int numero)
{
    switch (famiglia) {
    case F::SelElem_Pilastri:
        return CodiceBasePilastri + numero;
    case F::SelElem_Pareti:
        return CodiceBasePareti + numero;
    case F::SelElem_Colonna:
        return CodiceBaseColonna + numero;
    case F::SelElem_Travi:
        break;
    }
    return numero;
}

TElementoVistaSierc DecodificaCodiceVistaSierc(int32_t codice)
{
    if (codice >= 0 && codice < CodiceBasePilastri)
        return {F::SelElem_Travi, codice};
    if (codice >= CodiceBasePilastri && codice < CodiceBasePareti)
        return {F::SelElem_Pilastri, codice - CodiceBasePilastri};
    if (codice >= CodiceBasePareti && codice < 300000)
        return {F::SelElem_Pareti, codice - CodiceBasePareti};
    if (codice >= CodiceBaseColonna && codice < 900000)
        return {F::SelElem_Colonna, codice - CodiceBaseColonna};
    return {F::SelElem_Travi, 0};
}

uint32_t ColoreVoceVistaSierc(const TDatiElem_VisRisVer& voce)
{
    if (!voce.Pre)
        return GrigioScuro;
    const auto& t = TabInfoTipoElemSierc[std::min<std::size_t>(voce.Val, NumTipiElemSierc - 1)];
    return Argb(t.R, t.G, t.B);
}

corlin::TScenaPanel3D ScenaVistaSceltaSierc(const nubrel::TInputMovra& m, const TSceltaSierc& scelta,
                                            const TOpzioniVistaSierc& o)
{
    corlin::TScenaPanel3D sc;
    bool primo = true;
    const auto estendi = [&](const corlin::TPunto3& p) {
        for (std::size_t k = 0; k < 3; ++k) {
            sc.Minimo[k] = primo ? p[k] : std::min(sc.Minimo[k], p[k]);
            sc.Massimo[k] = primo ? p[k] : std::max(sc.Massimo[k], p[k]);
        }
        primo = false;
    };
    // The storey and frame filter (the check viewer's rule).
    const std::vector<int32_t> filiTelaio =
        o.Telaio >= 1 && o.Telaio <= m.Telai.numElems() ? m.Telai.getFili(o.Telaio) : std::vector<int32_t>{};
    const auto nelFiltro = [&](int piano, std::initializer_list<int> fili) {
        if (o.Piano >= 0 && piano != o.Piano)
            return false;
        if (o.Telaio <= 0)
            return true;
        if (filiTelaio.empty() || fili.size() == 0)
            return false;
        for (const int f : fili)
            if (std::find(filiTelaio.begin(), filiTelaio.end(), f) == filiTelaio.end())
                return false;
        return true;
    };
    // Nodes: the column lines' handles, grey above the basement; in the
    // nodes' view white and never picked.
    for (int s = 0; s <= m.GestioneNodi.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            corlin::TPunto3 p;
            if (!PuntoNodo(m, s, n, p))
                continue;
            estendi(p);
            if (!nelFiltro(s, {n}))
                continue;
            if (o.SoloNodi) {
                corlin::DisegnaSfera(sc, 0, p, Bianco, 8, false, s, 0);
                continue;
            }
            const int32_t codice = CodiceVistaSierc(F::SelElem_Colonna, n);
            corlin::DisegnaSfera(sc, codice, p, scelta.NodoVisibile(s, n) ? Grigio : GrigioScuro, 8,
                                 o.Corrente == codice, s, 0);
        }
    // The whole model's box (members with their sections, walls, slabs).
    {
        checks::TIngombroVisVer ing;
        checks::IngombroModelloVisVer(m, ing);
        if (!ing.Vuoto()) {
            estendi({ing.MinIngX, ing.MinIngY, ing.MinIngZ});
            estendi({ing.MaxIngX, ing.MaxIngY, ing.MaxIngZ});
        }
    }
    if (o.SoloNodi)
        return sc;
    // Outside the picking mode the slabs first, as grey context: the
    // members and walls lie over them.
    if (!o.SoloSelezionabili) {
        const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
        const auto calcolabile = [&](int t) {
            return t >= 1 && t <= static_cast<int>(tipi.size()) &&
                   checkdata::TipoSolaioVerificabile(tipi[static_cast<std::size_t>(t - 1)].Solaio.Tipo, norma);
        };
        for (const nubrel::TSolai* solai : {&m.SolaiPlatee, &m.SolaiMaglie}) {
            const bool pannelli = solai == &m.SolaiMaglie;
            for (int s = 0; s <= solai->numPiani(); ++s)
                for (int n = 1; n <= solai->numElementi(s); ++n) {
                    const auto& sol = solai->Elem(s, n);
                    if (sol.NumVertici < 3 || sol.NumVertici > nubrel::TSol::MaxVertici || !nelFiltro(s, {}) ||
                        (pannelli && !calcolabile(sol.TipoSolaio)))
                        continue;
                    bool fili = true;
                    for (int i = 1; i <= sol.NumVertici; ++i)
                        fili = fili && sol.Vertici[i] >= 1 && sol.Vertici[i] <= m.FiliFissi.numFili();
                    if (!fili)
                        continue;
                    auto contorno = solai->getPoligono3D(n, s);
                    vantor::Libreriag::eliminaPuntiAllineati3d(contorno, 1);
                    std::vector<corlin::TPunto3> q;
                    for (const auto& v : contorno)
                        q.push_back({v.X, v.Y, v.Z});
                    if (q.size() < 3)
                        continue;
                    if (o.Solida) {
                        corlin::DisegnaFacciaDoppia(sc, 0, q, ColoreContestoVistaSierc, false, s, 0);
                        continue;
                    }
                    for (std::size_t i = 0; i < q.size(); ++i)
                        corlin::DisegnaLinea(sc, 0, q[i], q[(i + 1) % q.size()], ColoreContestoVistaSierc, 1, false, s,
                                             0);
                }
        }
    }
    // Members: beams and columns by their check element.
    const auto corrente = DecodificaCodiceVistaSierc(o.Corrente);
    const auto& aste = m.GestioneAste;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            if (a.Nascosta != 0 || m.ePilHZero(s, n))
                continue;
            corlin::TPunto3 p1, p2;
            if (!PuntoNodo(m, a.Piano1, a.Filo1, p1) || !PuntoNodo(m, a.Piano2, a.Filo2, p2))
                continue;
            p1[2] += a.DeltaZIni;
            p2[2] += a.DeltaZFin;
            estendi(p1);
            estendi(p2);
            if (!nelFiltro(s, {a.Filo1, a.Filo2}))
                continue;
            const bool colonna = !nubrel::AstaOrizzontale(a.TipoAsta);
            const auto* v = Voce(scelta.DatiVer[colonna ? 1 : 0], a.IndiceVerifica);
            const bool selezionabile = v != nullptr && v->Pre;
            if (o.SoloSelezionabili && (!selezionabile || a.Escludi != 0))
                continue;
            uint32_t colore = v != nullptr ? ColoreVoceVistaSierc(*v) : GrigioScuro;
            if (!selezionabile && !o.SoloSelezionabili)
                colore = Trasparente(colore);
            if (o.SoloSelezionabili)
                for (std::size_t k = 0; k < 3; ++k) {
                    const double d = (p2[k] - p1[k]) / 10;
                    p1[k] += d;
                    p2[k] -= d;
                }
            const int32_t codice = CodiceVistaSierc(colonna ? F::SelElem_Pilastri : F::SelElem_Travi, a.IndiceVerifica);
            const bool ev = selezionabile &&
                            ((a.IndiceVerifica > 0 && o.Corrente == codice) ||
                             (colonna && corrente.Famiglia == F::SelElem_Colonna && corrente.Numero > 0 &&
                              (corrente.Numero == a.Filo1 || corrente.Numero == a.Filo2)));
            if (o.Solida && a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie()) {
                const auto anelli = vantor2::VerticiSezione(m.EditorTipologie.Tipologia(a.Sezione));
                if (!anelli.empty() && anelli.front().size() >= 3 && anelli.front().size() <= 400) {
                    std::vector<std::array<double, 2>> anello;
                    double xmin = anelli.front()[0].X, xmax = xmin, ymin = anelli.front()[0].Y, ymax = ymin;
                    for (const auto& q : anelli.front()) {
                        anello.push_back({q.X, q.Y});
                        xmin = std::min<double>(xmin, q.X), xmax = std::max<double>(xmax, q.X);
                        ymin = std::min<double>(ymin, q.Y), ymax = std::max<double>(ymax, q.Y);
                    }
                    const double cx = (xmin + xmax) / 2, cy = colonna ? (ymin + ymax) / 2 : ymax;
                    for (auto& q : anello)
                        q = {q[0] - cx, q[1] - cy};
                    corlin::TPunto3 q1 = p1, q2 = p2;
                    if (colonna) {
                        if (q1[2] > q2[2])
                            std::swap(q1, q2);
                        q2[0] = q1[0];
                        q2[1] = q1[1];
                    }
                    double ang1 = 0, ang2 = 0;
                    aste.getAngAsta(s, n, ang1, ang2);
                    corlin::DisegnaAstaEx(sc, codice, q1, q2, anello, colonna ? ang2 : ang1, colore, ev, s, 0);
                    continue;
                }
            }
            corlin::DisegnaLinea(sc, codice, p1, p2, colore, 3, ev, s, 0);
        }
    // Walls: their outline, base line up by the height; in the solid view
    // the face less its openings.
    const auto& muri = m.Muri;
    for (int s = 0; s <= muri.numPiani(); ++s)
        for (int n = 1; n <= muri.numElementi(s); ++n) {
            const auto& w = muri.Elem(s, n);
            const auto* v = w.Tamponamento != 0 ? nullptr : Voce(scelta.DatiVer[2], w.IndiceVerifica);
            const bool selezionabile = v != nullptr && v->Pre;
            const corlin::TPunto3 a{w.X1, w.Y1, w.Z1}, b{w.X2, w.Y2, w.Z2};
            const corlin::TPunto3 c{w.X2, w.Y2, w.Z2 + w.Altezza + w.DeltaZFin},
                d{w.X1, w.Y1, w.Z1 + w.Altezza + w.DeltaZIni};
            for (const auto& p : {a, b, c, d})
                estendi(p);
            if ((o.SoloSelezionabili && !selezionabile) || !nelFiltro(s, {w.Filo1, w.Filo2}))
                continue;
            uint32_t colore = v != nullptr ? ColoreVoceVistaSierc(*v) : GrigioScuro;
            if (!selezionabile)
                colore = Trasparente(colore);
            const int32_t codice = CodiceVistaSierc(F::SelElem_Pareti, selezionabile ? w.IndiceVerifica : 0);
            const bool ev = selezionabile && o.Corrente == codice;
            const double l = std::hypot(static_cast<double>(w.X2) - w.X1, static_cast<double>(w.Y2) - w.Y1);
            std::vector<std::array<double, 4>> fori;
            if (o.Solida && l > 0)
                for (const auto& f : muri.getForiIntContorno(n, s)) {
                    const double u0 = f[0].X, v0 = f[0].Y, u1 = f[2].X, v1 = f[2].Y;
                    if (u1 > u0 && v1 > v0 && std::isfinite(u0 + v0 + u1 + v1))
                        fori.push_back({u0, v0, u1, v1});
                }
            if (fori.empty()) {
                corlin::DisegnaFacciaDoppia(sc, codice, {a, b, c, d}, colore, ev, s, 0);
                continue;
            }
            // A point of the wall's plane: u along it, v up from its base.
            const auto punto = [&](double u, double q) -> corlin::TPunto3 {
                const double t = u / l;
                return {w.X1 + t * (w.X2 - w.X1), w.Y1 + t * (w.Y2 - w.Y1), w.Z1 + t * (w.Z2 - w.Z1) + q};
            };
            const double hIni = static_cast<double>(w.Altezza) + w.DeltaZIni,
                         hFin = static_cast<double>(w.Altezza) + w.DeltaZFin;
            for (const auto& pezzo : checks::PezziPareteForataVisVer(l, hIni, hFin, fori)) {
                std::vector<corlin::TPunto3> q;
                for (const auto& [u, z] : pezzo)
                    q.push_back(punto(u, z));
                corlin::DisegnaFacciaDoppia(sc, codice, std::move(q), colore, ev, s, 0);
            }
        }
    return sc;
}

std::vector<TVoceMenuVistaSierc> VociMenuVistaSierc(TVisVerSelElem famiglia)
{
    using namespace checkdata;
    std::vector<TVoceMenuVistaSierc> v(1);
    v[0].Tipo = TDatiSierc_TipoElem_None;
    switch (famiglia) {
    case F::SelElem_Travi:
        for (const uint8_t t : {9, 11})
            v.push_back({{"Copertura", "Interno"}, t});
        for (const uint8_t t : {10, 12})
            v.push_back({{"Copertura", "Esterno"}, t});
        for (const uint8_t t : {5, 7})
            v.push_back({{"Piano", "Interno"}, t});
        for (const uint8_t t : {6, 8})
            v.push_back({{"Piano", "Esterno"}, t});
        break;
    case F::SelElem_Pilastri:
    case F::SelElem_Colonna:
        for (const uint8_t t : {1, 2, 3, 4})
            v.push_back({{}, t});
        break;
    case F::SelElem_Pareti:
        v.push_back({{}, TDatiSierc_TipoElem_Parete});
        break;
    }
    return v;
}

int AssegnaColonnaVistaSierc(TSceltaSierc& scelta, const nubrel::TInputMovra& m, int nodo, uint8_t tipo)
{
    if (nodo < 1 || !TipoAmmesso(F::SelElem_Colonna, tipo))
        return 0;
    auto& colonne = scelta.DatiVer[1];
    if (tipo != checkdata::TDatiSierc_TipoElem_None)
        for (auto& c : colonne)
            if (c.Val == tipo)
                c.Val = checkdata::TDatiSierc_TipoElem_None;
    int assegnate = 0;
    const auto& aste = m.GestioneAste;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            if (nubrel::AstaOrizzontale(a.TipoAsta) || a.Nascosta != 0 || a.IndiceVerifica == 0 || m.ePilHZero(s, n) ||
                (a.Filo1 != nodo && a.Filo2 != nodo))
                continue;
            const auto i = static_cast<std::size_t>(a.IndiceVerifica);
            if (a.IndiceVerifica < 1 || i >= colonne.size() || !colonne[i].Pre)
                continue;
            colonne[i].Val = tipo;
            ++assegnate;
        }
    scelta.FlagRigeneraDati = true;
    return assegnate;
}

std::array<std::string, 2> TestoVistaSierc(const TSceltaSierc& scelta, int32_t codice)
{
    const auto e = DecodificaCodiceVistaSierc(codice);
    if (e.Numero < 1)
        return {};
    static const char* const parole[] = {"Trave", "Pilastro", "Parete", "Colonna"};
    std::array<std::string, 2> t{std::string(parole[static_cast<int>(e.Famiglia)]) + " " + std::to_string(e.Numero), ""};
    if (e.Famiglia != F::SelElem_Colonna) {
        const std::size_t f = e.Famiglia == F::SelElem_Travi ? 0 : e.Famiglia == F::SelElem_Pilastri ? 1 : 2;
        if (const auto* v = Voce(scelta.DatiVer[f], e.Numero); v != nullptr && v->Pre)
            t[1] = TabInfoTipoElemSierc[std::min<std::size_t>(v->Val, NumTipiElemSierc - 1)].Abbreviazione;
    }
    return t;
}

} // namespace sierc
