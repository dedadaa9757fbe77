/*
 * Condenses the bars of a section into counts per diameter, lines such lists up with one another
 * and gives the text and colour of a cell, and reads a member's input rebar together with its
 * section outline. After AllineaListeDiametri a column stands for the same diameter in each list,
 * which is what lets MostraDiametriInTesto colour by column. The rebar overloads that take the
 * model wrap it in TModelloArmature and pass the outline as a callback; the reading itself is done
 * in the overload on IModelloArmature.
 */
#include "checkdata/sections/UDiametriSezione.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

TListaDiam ListaDiametriSezione(const std::vector<uint8_t>& diametri)
{
    // Indexed by diameter, slot 0 unused; a diameter of 0 or above 50 is dropped without an error.
    // Bars {16, 12, 16} give {1, 12}, {2, 16}.
    std::array<int, 51> n{};
    for (uint8_t d : diametri)
        if (d >= 1 && d <= 50)
            ++n[d];
    TListaDiam l;
    for (int d = 1; d <= 50; ++d)
        if (n[static_cast<std::size_t>(d)] > 0)
            l.push_back({vantor::NarrowChk<int16_t>(n[static_cast<std::size_t>(d)]), static_cast<uint8_t>(d)});
    return l;
}

void AllineaListeDiametri(std::vector<TListaDiam>& liste)
{
    std::set<uint8_t> righe;
    for (const auto& l : liste)
        for (const auto& e : l)
            righe.insert(e.Diam);
    for (auto& l : liste) {
        TListaDiam n;
        for (uint8_t d : righe) {
            int16_t num = 0;
            for (const auto& e : l)
                if (e.Diam == d)
                    num = vantor::NarrowChk<int16_t>(num + e.NumFer);
            // A diameter the list lacks gets a row with 0 bars: the lists {2, 12} and {4, 16}
            // become {2, 12}, {0, 16} and {0, 12}, {4, 16}.
            n.push_back({num, d});
        }
        l = std::move(n);
    }
}

TTestoDiametro MostraDiametriInTesto(const std::vector<TListaDiam>& liste, int c, int r)
{
    static constexpr uint32_t colori[6] = {0x008000, 0xFF00FF, 0x000080, 0xFF0000, 0xF0CAA6, 0xFFFF00};
    if (c < 0 || c > 5)
        vantor::LanciaRangeError(c, 0, 5);
    const auto& l = vantor::At(liste, r);
    // A column past the end of a shorter list is blank, not an error, and so is a padding row with
    // 0 bars.
    if (c < static_cast<int>(l.size())) {
        const auto& e = l[static_cast<std::size_t>(c)];
        if (e.NumFer > 0 && e.Diam > 0)
            return {std::to_string(e.NumFer) + "\xC3\x98" + std::to_string(e.Diam), colori[c]};
    }
    return {};
}

namespace {
constexpr std::size_t MaxVerticiPoligonoTipologia = 1001;
} // namespace

TSezioneArmataInput SezioneArmataGruppoAsta(const IModelloArmature& m, int num, int piano, int gruppo, double x,
                                            const std::function<std::vector<vantor::TPointS>()>& contorno)
{
    if (gruppo < 1 || gruppo > 10)
        vantor::LanciaRangeError(gruppo, 1, 10);
    TSezioneArmataInput out;
    TFerriAsta f;
    // Halves round away from zero: x = 1.25 gives section 3.
    const int sezione = static_cast<int>(std::lround(2 * x));
    // Whatever the analysis: only the input itself must be there.
    int p = 0, n = 0;
    // The rebar is looked up under p and n as resolved here, not under the piano and num passed
    // in.
    RisolviAstaArmature(m, piano, num, p, n);
    if (!m.PresenzaFerri(p, n))
        return out;
    m.GetFerri(p, n, sezione, f);
    // The outline is asked for only once rebar is known to exist, so a section type out of range
    // raises its error only then.
    out.Contorno = contorno();
    if (out.Contorno.size() > MaxVerticiPoligonoTipologia)
        out.Contorno.resize(MaxVerticiPoligonoTipologia);
    const int nb = f.NumBarre(gruppo);
    // Bars count from 1. Barre and Diametri grow together, so one index means the same bar in
    // both.
    for (int i = 1; i <= nb; ++i) {
        const auto b = f.Barra(gruppo, i);
        out.Barre.push_back({b.x, b.y});
        out.Diametri.push_back(static_cast<float>(b.diametro));
    }
    return out;
}

TSezioneArmataInput SezioneArmataAsta(const IModelloArmature& m, int num, int piano, double x,
                                      const std::function<std::vector<vantor::TPointS>()>& contorno)
{
    if (!m.ValutazionePGA() && m.TipoAnalisi() != 2)
        return {};
    return SezioneArmataGruppoAsta(m, num, piano, 1, x, contorno);
}

std::vector<vantor::TPointS> getPoligonoTipologia(const vantor2::TEditorTipologieDialog& ed, int tipo)
{
    if (tipo < 1 || tipo > ed.numTipologie())
        vantor::LanciaRangeError(tipo, 1, ed.numTipologie());
    const auto anelli = ed.getVerticiSezione(tipo);
    if (anelli.empty())
        return {};
    std::vector<vantor::TPointS> c = anelli.front();
    if (c.size() > MaxVerticiPoligonoTipologia)
        c.resize(MaxVerticiPoligonoTipologia);
    return c;
}

TSezioneArmataInput SezioneArmataGruppoAsta(const nubrel::TInputMovra& m, int num, int piano, int gruppo,
                                            int tipologia, double x)
{
    return SezioneArmataGruppoAsta(TModelloArmature(m), num, piano, gruppo, x,
                                   [&] { return getPoligonoTipologia(m.EditorTipologie, tipologia); });
}

TSezioneArmataInput SezioneArmataGruppoAstaGlob(const nubrel::TInputMovra& m, int glob, int gruppo, int tipologia,
                                                double x)
{
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    // Fills piano and num from the global index; the member record itself is not used.
    m.GestioneAste.getAstaGlob(glob, piano, num, a);
    return SezioneArmataGruppoAsta(m, num, piano, gruppo, tipologia, x);
}

TSezioneArmataInput SezioneArmataAsta(const nubrel::TInputMovra& m, int num, int piano, int tipologia, double x)
{
    return SezioneArmataAsta(TModelloArmature(m), num, piano, x,
                             [&] { return getPoligonoTipologia(m.EditorTipologie, tipologia); });
}

TSezioneArmataInput SezioneArmataAstaGlob(const nubrel::TInputMovra& m, int glob, int tipologia, double x)
{
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    m.GestioneAste.getAstaGlob(glob, piano, num, a);
    return SezioneArmataAsta(m, num, piano, tipologia, x);
}

} // namespace checkdata
