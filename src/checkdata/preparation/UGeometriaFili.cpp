#include "checkdata/preparation/UGeometriaFili.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

using vantor2::FormaIsolatore;
using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {
int NumPianiFili(const nubrel::TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali.NumPiani; }

// The vertical member a node names, as (section type, its fixed line).
int TipologiaDaNodo(const nubrel::TInputMovra& m, int& numero, int piano)
{
    // A storey without the node (above the building) has no column there.
    if (piano < 0 || piano > nubrel::MaxPiani || m.GestioneNodi.numElementi(piano) < numero)
        return 0;
    const auto n = m.GestioneNodi.getNodo(piano, numero);
    if (n.AstaRif == 0)
        return 0;
    const auto a = m.GestioneAste.getAsta1(piano, n.AstaRif);
    if (nubrel::AstaOrizzontale(a.TipoAsta))
        return 0;
    numero = a.Filo1;
    return a.Sezione;
}
} // namespace

vantor::TMatPointS ContornoPilastro(const nubrel::TInputMovra& m, const vantor2::TSezione& s, int filo, int piano)
{
    auto anelli = vantor2::VerticiSezione(s);
    if (anelli.empty() || anelli[0].empty())
        return {};
    float xmin = anelli[0][0].X, xmax = xmin, ymin = anelli[0][0].Y, ymax = ymin;
    for (const auto& p : anelli[0]) {
        xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
    }
    const auto f = m.FiliFissi.getFilo(filo);
    const double ang =
        (f.Angolo + m.Pilastri.getPilastro(filo, piano).Rotazione + s.Angolo) * std::numbers::pi / 180.0;
    const double c = std::cos(ang), sn = std::sin(ang);
    if (FormaTipologia(s.Forma) == TFormaTipologia::Profilato) // a masonry-like column counts by its bounding rectangle
        anelli = {{{xmin, ymin}, {xmin, ymax}, {xmax, ymax}, {xmax, ymin}}};
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    for (auto& anello : anelli)
        for (auto& p : anello) {
            const double x = p.X - cx, y = p.Y - cy;
            p = {static_cast<float>(f.X + x * c - y * sn), static_cast<float>(f.Y + x * sn + y * c)};
        }
    return anelli;
}

int TipologiaPilastroSuFilo(const nubrel::TInputMovra& m, int& numero, int piano)
{
    if (numero >= 1 && numero <= m.FiliFissi.numFili()) {
        const auto p = m.Pilastri.getPilastro(numero, piano);
        if (p.Sezione != 0)
            return p.Sezione;
        return TipologiaDaNodo(m, numero, piano);
    }
    if (m.GestioneNodi.numElementi(piano) < numero)
        return 0;
    return TipologiaDaNodo(m, numero, piano);
}

int TipologiaPilastroSopraFilo(const nubrel::TInputMovra& m, int& numero, int piano)
{
    if (numero >= 1 && numero <= m.FiliFissi.numFili())
        return TipologiaPilastroSuFilo(m, numero, piano + 1);
    if (m.GestioneNodi.numElementi(piano) < numero)
        return 0;
    const auto n = m.GestioneNodi.getNodo(piano, numero);
    if (n.AstaRif == 0 || nubrel::AstaOrizzontale(m.GestioneAste.getAsta1(piano, n.AstaRif).TipoAsta))
        return 0;
    return TipologiaPilastroSuFilo(m, numero, piano);
}

int InterSeg(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2, float& X,
             float& Y)
{
    int cod = 0;
    vantor::Matematica::IntersSeg(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, X, Y, cod, 3, 3);
    return cod;
}

float AngoloTraSegmenti(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2)
{
    float X = 0, Y = 0;
    if (InterSeg(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, X, Y) > 3)
        return 360.0f;
    const auto lontano = [&](float x1, float y1, float x2, float y2) {
        return std::hypot(x1 - X, y1 - Y) > std::hypot(x2 - X, y2 - Y) ? vantor::TPointS{x1, y1}
                                                                       : vantor::TPointS{x2, y2};
    };
    const auto pa = lontano(ax1, ay1, ax2, ay2), pb = lontano(bx1, by1, bx2, by2);
    const double da = vantor::Matematica::Rotaz(X, Y, pa.X, pa.Y), db = vantor::Matematica::Rotaz(X, Y, pb.X, pb.Y);
    return static_cast<float>(vantor::Libreriag::minDiffAngoli(da, db));
}

TEstremiParete LeggiEstremiParete(const TParete& p, bool scambia)
{
    TEstremiParete r;
    r.NatIn = scambia ? p.NatPilFi2 : p.NatPilIn2;
    r.NatFi = scambia ? p.NatPilIn2 : p.NatPilFi2;
    r.MezzaIn = p.ConIn / 2;
    r.MezzaFi = p.ConFi / 2;
    r.Altro1 = r.Altro2 = 1;
    const auto segno = [&](uint8_t n) {
        if (p.Mater != MatCA)
            return 1;
        return n == NP_PilCa || n == NP_PilM || n == NP_ParOrt ? 1 : -1;
    };
    r.SegnoIn = segno(r.NatIn);
    r.SegnoFi = segno(r.NatFi);
    return r;
}

float LarghezzaPilastroSuDirezione(const nubrel::TInputMovra& m, int numero, int piano, float banda, float x1,
                                   float y1, float x2, float y2, uint8_t& natura)
{
    natura = 0;
    const int nPiani = NumPianiFili(m);
    if (piano > nPiani)
        return 0;
    int filo = numero;
    int t = TipologiaPilastroSuFilo(m, filo, piano);
    if (t <= 0)
        return 0;
    int s = piano;
    while (m.Pilastri.eHZero(filo, s) && s < nPiani && t > 0) {
        ++s;
        t = TipologiaPilastroSuFilo(m, filo, s);
    }
    if (t <= 0 || m.Pilastri.eHZero(filo, s))
        return 0;
    vantor2::TSezione sez;
    m.EditorTipologie.getTipologia(t, sez);
    if (FormaIsolatore(sez.Forma))
        return 0;
    // 2 a masonry column (by its material), 1 any other.
    natura = sez.TipoMateriale == static_cast<uint8_t>(vantor2::TTipoMateriale::Muratura) ? 2 : 1;
    if (FormaTipologia(sez.Forma) == TFormaTipologia::Circolare)
        return sez.D[1]; // the diameter
    float larghezza = 0;
    for (const auto& anello : ContornoPilastro(m, sez, filo, s)) {
        const int n = static_cast<int>(std::min<std::size_t>(anello.size(), 1000));
        vantor::TPointArrayS poli{};
        for (int i = 0; i < n; ++i)
            poli[i] = anello[static_cast<std::size_t>(i)];
        for (int d = 0; d <= banda / 2; ++d)
            for (int verso : {1, -1}) {
                float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
                vantor::Matematica::EqDist(x1, y1, x2, y2, verso * d, a1, b1, a2, b2);
                int nint = 0;
                vantor::TPointArrayS pts{};
                vantor::Libreriag::IntersSegPoligono(a1, b1, a2, b2, n, poli, nint, pts, 2, true);
                vantor::Matematica::EliminaPuntiRipetuti(nint, pts, 1.0);
                if (nint < 2)
                    continue;
                vantor::Matematica::OrdinaPuntiSuRetta(nint, pts, x1, y1);
                larghezza = std::max(larghezza, static_cast<float>(std::hypot(pts[nint - 1].X - pts[0].X,
                                                                              pts[nint - 1].Y - pts[0].Y)));
            }
    }
    return larghezza;
}

float LarghezzaPilastroSuDirezioneNodo(const nubrel::TInputMovra& m, int numero, int piano, float banda, float x1,
                                       float y1, float x2, float y2, uint8_t& natura)
{
    natura = 0;
    if (numero >= 1 && numero <= m.FiliFissi.numFili())
        return LarghezzaPilastroSuDirezione(m, numero, piano + 1, banda, x1, y1, x2, y2, natura);
    const auto n = m.GestioneNodi.getNodo(piano, numero);
    if (n.AstaRif == 0 || nubrel::AstaOrizzontale(m.GestioneAste.getAsta1(piano, n.AstaRif).TipoAsta))
        return 0;
    return LarghezzaPilastroSuDirezione(m, numero, piano, banda, x1, y1, x2, y2, natura);
}

float LarghezzaTraviSuDirezione(const nubrel::TInputMovra& m, int filo, int piano, float x1, float y1, float x2,
                                float y2, uint8_t& natura)
{
    natura = 0;
    float r = 0;
    const int nPiani = NumPianiFili(m);
    if (piano > nPiani)
        return 0;
    int n = piano;
    while (n > 0 && m.Pilastri.eHZero(filo, n))
        --n;
    int mm = piano;
    while (mm < nPiani && m.Pilastri.eHZero(filo, mm + 1))
        ++mm;
    for (int s = n; s <= mm; ++s) {
        std::vector<int32_t> l;
        nubrel::AsteConvergentiNodo(m, s, filo, l, true, false, true, false);
        for (const int32_t g : l) {
            const auto a = m.GestioneAste.getAstaGlob(g);
            vantor2::TSezione sez;
            m.EditorTipologie.getTipologia(a.Sezione, sez);
            if (sez.TipoMateriale != 0)
                continue;
            const float b = sez.D[1];
            const auto pi = m.FiliFissi.getFilo(a.Filo1), pf = m.FiliFissi.getFilo(a.Filo2);
            float ax1 = pi.X, ay1 = pi.Y, ax2 = pf.X, ay2 = pf.Y;
            const float ang = AngoloTraSegmenti(x1, y1, x2, y2, ax1, ay1, ax2, ay2);
            if (std::abs(ang - 90) > 60)
                continue;
            vantor::Libreriag::prolungaSegmento(ax1, ay1, ax2, ay2, 1000, 1000);
            float f1x = 0, f1y = 0, f2x = 0, f2y = 0;
            vantor::Matematica::EqDist(ax1, ay1, ax2, ay2, b / 2, f1x, f1y, f2x, f2y);
            for (int faccia = 0; faccia < 2; ++faccia) {
                float X = 0, Y = 0;
                const int cod = InterSeg(f1x, f1y, f2x, f2y, x1, y1, x2, y2, X, Y);
                if (cod > 3)
                    break;
                if (cod == 3)
                    r = std::max(r, static_cast<float>(std::hypot(X - x1, Y - y1)));
                vantor::Matematica::EqDist(f1x, f1y, f2x, f2y, -b, f1x, f1y, f2x, f2y);
            }
        }
    }
    return r;
}

} // namespace checkdata
