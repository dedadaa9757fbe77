#include "checks/members/UConfinamentoColonnaCA.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/members/UProgettoTravi.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "platform/vantor/Errori.h"

namespace checks {

TEsitoConfinamentoCA VerificaConfinamentoColonnaCA(const TDatiConfinamentoCA& d)
{
    for (float v : {d.Bx, d.By, d.B0x, d.B0y, d.DiamStaffa, d.Passo, d.fcd, d.fyd, d.fywd, d.Es})
        if (!(v > 0) || !std::isfinite(v))
            throw vantor::EMovra("Dati della sezione o delle staffe non validi per la verifica del confinamento");
    if (d.BracciV1 < 2 || d.BracciV2 < 2 || !(d.SpanFerriX > 0) || !(d.SpanFerriY > 0) || !std::isfinite(d.NEd))
        throw vantor::EMovra("Dati della sezione o delle staffe non validi per la verifica del confinamento");
    TEsitoConfinamentoCA r;
    const double b0 = 10.0 * d.B0x, h0 = 10.0 * d.B0y, s = d.Passo; // mm
    // Bars held by a leg: one per leg on each face; the gaps between them
    // taken even along the face (EN 1998-1 eq. 5.16a).
    const double sx = 10.0 * d.SpanFerriX, sy = 10.0 * d.SpanFerriY;
    const double somma = 2.0 * sx * sx / (d.BracciV1 - 1) + 2.0 * sy * sy / (d.BracciV2 - 1);
    r.AlfaN = static_cast<float>(std::max(0.0, 1.0 - somma / (6.0 * b0 * h0)));
    // EN 1998-1 eq. 5.16b.
    r.AlfaS = static_cast<float>(std::max(0.0, 1.0 - s / (2.0 * b0)) * std::max(0.0, 1.0 - s / (2.0 * h0)));
    r.Alfa = r.AlfaN * r.AlfaS;
    // Mechanical volumetric ratio of the hoops and ties in the core.
    const double aLeg = std::numbers::pi * d.DiamStaffa * d.DiamStaffa / 4.0;
    const double volStaffe = aLeg * (d.BracciV1 * h0 + d.BracciV2 * b0);
    r.OmegaWd = static_cast<float>(volStaffe / (b0 * h0 * s) * d.fywd / d.fcd);
    r.OmegaMin = d.ClasseDuttilita == 1 ? 0.12f : 0.08f;
    if (!(d.q0 >= 1) || !(d.T1 > 0) || !(d.Tc > 0) || !std::isfinite(d.q0) || !std::isfinite(d.T1) ||
        !std::isfinite(d.Tc))
        throw vantor::EMovra("Fattore di struttura o periodi non disponibili per la verifica del confinamento del "
                             "pilastro");
    // NTC 2018 eq. 7.4.3 raises the ductility of EN 1998-1 5.2.3.4(3) by
    // 1.2, as the design of the columns' confining ties takes it
    // (VerificaStaffeConfinamento); B450C bars: no 1.5 factor (EN 1998-1
    // 5.2.3.4(4) is for class B steel).
    r.MuPhi = 1.2f * CalcolaDuttilitaCurvatura(false, d.q0, d.T1, d.Tc);
    r.NuD = static_cast<float>(std::max(0.0, double(d.NEd)) / (double(d.Bx) * d.By * d.fcd));
    r.EpsSyd = static_cast<float>(double(d.fyd) / d.Es);
    // bc the least width of the gross section, b0 its core.
    const bool x = d.Bx <= d.By;
    r.Bc = x ? d.Bx : d.By;
    r.B0 = x ? d.B0x : d.B0y;
    const double rapporto = double(r.Bc) / r.B0;
    r.R1 = r.Alfa * r.OmegaWd;
    r.R2 = static_cast<float>(30.0 * r.MuPhi * r.NuD * r.EpsSyd * rapporto - 0.035);
    const double sConf = r.R2 > 0 ? double(r.R1) / r.R2 : double(RapportoDomandaNulla);
    r.S = static_cast<float>(std::min(sConf, double(r.OmegaWd) / r.OmegaMin));
    r.Esito = r.R1 >= r.R2 && r.OmegaWd >= r.OmegaMin;
    r.Codice = r.Esito ? 0 : CodiceConfinamentoNonVerificato;
    return r;
}

} // namespace checks
