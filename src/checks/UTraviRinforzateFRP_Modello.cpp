/*
 * Turns the strengthening record of a span's first member into strip areas, debonding strain and
 * strength for its bending check. Guards on the span, member, record and material come first, then
 * one pass over the check sections, where the strip areas found at a section feed its debonding
 * calculation. Results gather in a local vector and reach `in.Frp` only at the end, so a false
 * return leaves it cleared.
 */
#include "checks/UTraviRinforzateFRP_Modello.h"

#include <algorithm>
#include <cmath>

#include "checkdata/USezioniRinforzate.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UVerificaCampataCA.h"
#include "checks/UVerificaColonnaCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace checks {

bool FrpFlessioneCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c, double fck,
                                TDatiCampataCA& in)
{
    in.Frp = {};
    const std::size_t nSez = in.Carichi.size();
    // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
    if (nSez == 0 || !(in.Luce > 0) || !(in.B > 0) || !(in.H > 0) || !(fck > 0))
        return false;
    // The first member sits at index 1, hence at least two entries.
    if (c.Aste.Conta() < 1 || c.Aste.Id.size() < 2)
        return false;
    const int g = c.Aste.Id[1].Glob;
    if (g < 1 || g > m.GestioneAste.getNumElemsGlob())
        return false;
    const int32_t id = m.GestioneAste.getAstaGlob(g).IdFrp;
    if (id < 1 || id > m.GestioneFrp.Conta())
        return false;
    const auto rec = m.GestioneFrp.GetFrp(id);
    const int nf = rec.Materiale();
    if (rec.Classe() != 0 || (rec.TipoElemento() != 3 && rec.TipoElemento() != 4) || nf < 1 ||
        nf > vantor2::NumMaterialiPerTipo)
        return false;
    const auto& fm = m.EditorMateriali.Frp(nf);
    if (!(fm.Efd > 0))
        return false;
    checkdata::TRinforzoAsta ra;
    // The shorter of the two sizes bounds the copy, so neither buffer is overrun.
    std::copy_n(rec.Byte.data(), std::min(ra.B.size(), nubrel::TRecordFrp::Dimensione), ra.B.begin());
    // The material (N/mm², ‰) and the concrete's mean strengths (NTC 2018
    // (11.2.2) and (11.2.3), MPa) the debonding formulas take.
    checkdata::TMaterialeFRP frp;
    frp.Ef = double(fm.Efd) * 1000; // GPa to N/mm²
    frp.EpsFk = fm.EpsFk;
    frp.EtaA = fm.EtaA > 0 ? fm.EtaA : 0.85;
    frp.GammaFd = fm.GammaFd > 0 ? fm.GammaFd : 1.2;
    checkdata::TCalcestruzzoFRP cls;
    // fck / 10 brings daN/cm² to MPa: 250 gives 25, so fcm = 33 and fctm about 2.56.
    cls.fcm = fck / 10 + 8;
    cls.fctm = 0.30 * std::pow(fck / 10, 2.0 / 3.0);
    // The strips lie on the web's faces.
    checkdata::TInfoTipoTrave info;
    info.Valori[0] = info.Valori[4] = in.B;
    info.Valori[2] = in.H;
    const auto ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    std::vector<TDatiCampataCA::TFrpSezione> valori(nSez);
    bool presente = false;
    for (std::size_t k = 0; k < nSez; ++k) {
        // Position as a percentage of the span: 150 on a length of 600 gives 25.
        const double P = std::clamp(100.0 * ascisse[k] / in.Luce, 0.0, 100.0);
        checkdata::TSezioneRinforzataTrave s;
        checkdata::TBarreEquivalentiRinforzo barre;
        checkdata::CalcolaSezioneRinforzataTrave(ra, P, info, 0, 3.5, s, barre);
        if (!(s.SommaInf > 0 || s.SommaSup > 0))
            continue;
        const auto d = checkdata::CalcolaDelaminazioneFRPTrave(ra, barre, info, in.Luce, P, s, frp, cls);
        // A section skipped here keeps its value-initialised entry, so `valori` stays index for
        // index with the check sections.
        if (!(d.Resistenza > 0) || !(d.Compagno > 0) || !std::isfinite(d.Resistenza) || !std::isfinite(d.Compagno))
            continue;
        auto& v = valori[k];
        v.AfInf = s.SommaInf, v.AfSup = s.SommaSup;
        v.EpsFd = d.Compagno / 1000.0; // ‰ to a strain
        v.Ffdd = d.Resistenza / 10.0;  // daN/cm² to MPa
        presente = true;
    }
    if (!presente)
        return false;
    in.Frp.Ef = frp.Ef * 10.0; // daN/cm²
    in.Frp.Valori = std::move(valori);
    return true;
}

} // namespace checks
