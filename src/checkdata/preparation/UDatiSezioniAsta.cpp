#include "checkdata/preparation/UDatiSezioniAsta.h"

#include <algorithm>
#include <cmath>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/SezioneZ.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

bool FormaEDimensioniSezione(const vantor2::TSezione& s, float cop, char16_t& forma, std::vector<float>& d,
                             float& altezza, float& angolo)
{
    // The section types keep their own layout (cm): 'R' D1 width x D2 height;
    // 'T' D1 web, D2 height, D3 flange width, D4 flange thickness (flange on
    // top); 'I' D1 flange width, D2 height, D3 web, D4 flange thickness; 'C'
    // D1 diameter; 'L' D1 width, D2 height, D3 and D4 the thicknesses of the
    // vertical and horizontal legs; the lattice beam 'Z' by vantor2::PartiSezioneZ.
    // The cross '+' and the foundation tee 'F' come only from old archives,
    // which keep their widths in D1..D5 and their heights in H1..H3. The
    // section checks read web width, overhangs, then heights from the top
    // (mm, cover last).
    const float c = cop * 10;
    const auto D = [&](int i) { return s.D[i] * 10; };
    const auto H = [&](int i) { return s.H[i] * 10; };
    char16_t f = 0;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: f = u'R', d = {D(1), D(2), c}; break;
    case TFormaTipologia::aT: {
        const float sbalzo = (D(3) - D(1)) / 2;
        f = u'T', d = {D(1), sbalzo, sbalzo, D(4), D(2) - D(4), c};
        break;
    }
    case TFormaTipologia::DoppioT: {
        const float sbalzo = (D(1) - D(3)) / 2;
        f = u'I', d = {D(3), sbalzo, sbalzo, sbalzo, sbalzo, D(4), D(2) - 2 * D(4), D(4), c};
        break;
    }
    case TFormaTipologia::aL:
        // The angle is an inverted tee with one overhang: its vertical leg
        // (D3 thick, D2 high) is the web, its horizontal leg (D1 long, D4
        // thick) the flange at the bottom.
        f = u'F', d = {D(3), D(1) - D(3), 0, D(4), D(2) - D(4), c};
        break;
    case TFormaTipologia::aCroce: f = u'+', d = {D(1), D(2), D(3), H(1), H(2), H(3), c}; break;
    case TFormaTipologia::Circolare: f = u'C', d = {D(1), c}; break;
    case TFormaTipologia::Fondazione: f = u'F', d = {D(1), D(3), D(2), H(1), H(2), c}, angolo = 0; break;
    case TFormaTipologia::Prem: {
        // Read through the one reading of the lattice-beam slots.
        const vantor2::TPartiSezioneZ z = vantor2::PartiSezioneZ(s);
        const auto mm = [](double v) { return static_cast<float>(v * 10); };
        if (z.Forma == 0)
            f = u'R', d = {mm(z.Anima), mm(z.H1), c};
        else if (z.Forma == 1)
            f = u'T', d = {mm(z.Anima), mm(z.AlaSupSx), mm(z.AlaSupDx), mm(z.H1), mm(z.H2), c};
        else if (z.Forma == 2)
            f = u'I', d = {mm(z.Anima), mm(z.AlaSupSx), mm(z.AlaSupDx), mm(z.AlaInfSx), mm(z.AlaInfDx),
                           mm(z.H1), mm(z.H2), mm(z.H3), c};
        else
            return false;
        break;
    }
    default: return false; // shape, dimensions and height stay as they were
    }
    forma = f;
    switch (FormaTipologia(f)) {
    case TFormaTipologia::Rettangolare: altezza = d[1]; break;
    case TFormaTipologia::aT: case TFormaTipologia::Fondazione: altezza = d[3] + d[4]; break;
    case TFormaTipologia::DoppioT: altezza = d[5] + d[6] + d[7]; break;
    case TFormaTipologia::aCroce: altezza = d[3] + d[4] + d[5]; break;
    case TFormaTipologia::Circolare: altezza = d[0]; break;
    default: break;
    }
    return true;
}

namespace {
void RiempiSezione(const vantor2::TSezione& s, bool tipoSER, float cop, bool senzaAngolo, std::size_t k,
                   TSezioniAsta& out, float& angolo, float& altezza)
{
    angolo = senzaAngolo ? 0.0f : s.Angolo;
    switch (s.TipoMateriale) {
    case 2: out.Materiali[k] = u'A'; break;
    case 3: out.Materiali[k] = u'L'; break;
    case 0: out.Materiali[k] = tipoSER ? u'S' : u'C'; break;
    default: break;
    }
    const auto par = vantor2::ParametriSezione(s);
    out.Parametro[k] = par.size() > 6 ? static_cast<float>(par[6]) : 0.0f;
    FormaEDimensioniSezione(s, cop, out.Forme[k], out.Dimensioni[k], altezza, angolo);
}
} // namespace

void CalcolaDatiSezioniAsta(const nubrel::TInputMovra& m, bool tutte, int n, int tipo, float cop, char16_t& forma,
                            vantor2::TSezione& sez, TSezioniAsta& out, std::vector<float>& angoli, float& altezza,
                            bool senzaAngolo)
{
    if (n < 1 || n > 10000)
        vantor::LanciaRangeError(n, 1, 10000);
    m.EditorTipologie.getTipologia(tipo, sez);
    const auto nn = static_cast<std::size_t>(n);
    out.Num = n;
    out.Dimensioni.resize(nn);
    out.Forme.resize(nn);
    out.Materiali.resize(nn);
    out.Parametro.resize(nn);
    angoli.resize(nn);
    forma = static_cast<char16_t>(sez.Forma);
    for (std::size_t k = tutte ? 0 : nn - 1; k < nn; ++k)
        RiempiSezione(sez, m.EditorTipologie.getNumTipologiaSER(tipo) != 0, cop, senzaAngolo, k, out, angoli[k],
                      altezza);
}

void CalcolaDatiSezioniAstaInteri(const nubrel::TInputMovra& m, bool tutte, int n, int tipo, float cop,
                                  char16_t& forma, vantor2::TSezione& sez, TSezioniAsta& out,
                                  std::vector<int16_t>& angoli, float& altezza, bool senzaAngolo)
{
    std::vector<float> a;
    CalcolaDatiSezioniAsta(m, tutte, n, tipo, cop, forma, sez, out, a, altezza, senzaAngolo);
    angoli.resize(a.size());
    for (std::size_t k = 0; k < a.size(); ++k)
        angoli[k] = static_cast<int16_t>(std::lround(a[k]));
}

void PreparaSezioniVerificaCampata(const nubrel::TInputMovra& m, TCampata& c, const std::array<bool, 3>& comb,
                                   int nSezioni, const TVerificaFrecciaCampata& verifica)
{
    const auto sle = c.Mat_CA.SleB();
    using R = TCampataSLErfq;
    const auto scrivi = [&](int i, bool eseguita, const TEsitoFreccia& e) {
        const auto r = sle.Comb(i);
        r.SetBool(R::Defo_Eseguita, eseguita);
        if (!eseguita && c.Mat_CA.V().Bool(TCampata_Mat_CA::EseguireVerDeform))
            return;
        r.SetB(R::Defo, e.Esito);
        r.Set<float>(R::Defo + 1, e.FrecciaMaxNeg);
        r.Set<float>(R::Defo + 5, e.FrecciaMaxPos);
        r.Set<float>(R::Defo + 9, e.CoeffSic);
    };
    if (!c.Mat_CA.V().Bool(TCampata_Mat_CA::EseguireVerDeform)) {
        for (int i = 0; i < 3; ++i)
            scrivi(i, false, TEsitoFreccia{});
        return;
    }
    if (!comb[0] && !comb[1] && !comb[2])
        return;
    TSezioniAsta sezioni;
    std::vector<int16_t> angoli;
    vantor2::TSezione sez;
    char16_t forma = c.Forma;
    float altezza = 0;
    CalcolaDatiSezioniAstaInteri(m, true, nSezioni, c.Tipologia, c.Cop, forma, sez, sezioni, angoli, altezza, false);
    c.Forma = forma;
    const auto esiti = verifica(sezioni, comb);
    for (int i = 0; i < 3; ++i)
        scrivi(i, comb[static_cast<std::size_t>(i)], esiti[static_cast<std::size_t>(i)]);
}

} // namespace checkdata
