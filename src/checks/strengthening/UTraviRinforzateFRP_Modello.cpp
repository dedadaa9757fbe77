#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"

#include <algorithm>
#include <cmath>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

checkdata::TMaterialeFRP MaterialeFrpModello(const vantor2::TMaterFrp& f)
{
    checkdata::TMaterialeFRP frp;
    frp.Ef = double(f.Efd) * 1000; // GPa to N/mm²
    frp.EpsFk = f.EpsFk;
    frp.EtaA = f.EtaA > 0 ? f.EtaA : 0.85;
    frp.GammaFd = f.GammaFd > 0 ? f.GammaFd : 1.2;
    frp.KG = checkdata::KGSistemaFrp(f.Sistema);
    return frp;
}

checkdata::TCalcestruzzoFRP CalcestruzzoFrpModello(double fck)
{
    checkdata::TCalcestruzzoFRP cls;
    cls.fcm = fck / 10 + 8;
    cls.fctm = 0.30 * std::pow(fck / 10, 2.0 / 3.0);
    return cls;
}

std::optional<checkdata::TCalcestruzzoFRP> CalcestruzzoFrpDalleProve(const nubrel::TInputMovra& m, int nCls)
{
    if (!MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls))
        return std::nullopt;
    const auto e = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, nCls);
    if (!(e.fm > 0))
        return std::nullopt;
    checkdata::TCalcestruzzoFRP cls;
    cls.fcm = e.fm / 10;
    cls.fctm = 0.30 * std::pow(std::max(cls.fcm - 8, 0.0), 2.0 / 3.0);
    cls.FC = e.FC >= 1 ? e.FC : 1.0;
    return cls;
}

checkdata::TCalcestruzzoFRP CalcestruzzoFrpValutazione(const nubrel::TInputMovra& m, int nCls, double fck)
{
    return CalcestruzzoFrpDalleProve(m, nCls).value_or(CalcestruzzoFrpModello(fck));
}

std::optional<TRecordFrpCampata> RecordFrpCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                         int asta)
{
    return RecordFrpCampataModello(m, c.Aste, asta);
}

std::optional<TRecordFrpCampata> RecordFrpCampataModello(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste,
                                                         int asta)
{
    if (asta < 1 || aste.Conta() < asta || aste.Id.size() <= static_cast<std::size_t>(asta))
        return std::nullopt;
    const int g = aste.Id[static_cast<std::size_t>(asta)].Glob;
    if (g < 1 || g > m.GestioneAste.getNumElemsGlob())
        return std::nullopt;
    TRecordFrpCampata r;
    r.Id = m.GestioneAste.getAstaGlob(g).IdFrp;
    if (r.Id < 1 || r.Id > m.GestioneFrp.Conta())
        return std::nullopt;
    r.Record = m.GestioneFrp.GetFrp(r.Id);
    const int nf = r.Record.Materiale();
    if (r.Record.Classe() != 0 || (r.Record.TipoElemento() != 3 && r.Record.TipoElemento() != 4) || nf < 1 ||
        nf > vantor2::NumMaterialiPerTipo || !(m.EditorMateriali.Frp(nf).Efd > 0))
        return std::nullopt;
    std::copy_n(r.Record.Byte.data(), std::min(r.Rinforzo.B.size(), nubrel::TRecordFrp::Dimensione),
                r.Rinforzo.B.begin());
    return r;
}

bool FrpFlessioneCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c, double fck,
                                TDatiCampataCA& in, const std::vector<int>& sezioniPerElemento)
{
    in.Frp = {};
    const std::size_t nSez = in.Carichi.size();
    if (nSez == 0 || !(in.Luce > 0) || !(in.B > 0) || !(in.H > 0) || !(fck > 0))
        return false;
    // Foundation beams keep their plain check: the report's foundation
    // tables have no place for strips the run would add.
    if (FormaSezione(c.Forma) == TFormaSezione::Fondazione)
        return false;
    const auto ascisse = detail::AscisseSezioniCA(in.Ascisse, nSez, in.Luce);
    // The stretches of the span, one per member: its first section, its
    // sections' count, its start and length along the span.
    struct TTrattoFrp {
        std::size_t primo = 0, n = 0;
        double inizio = 0, lunghezza = 0;
        int asta = 1;
    };
    std::vector<TTrattoFrp> tratti;
    std::size_t somma = 0;
    for (int n : sezioniPerElemento)
        somma += static_cast<std::size_t>(std::max(n, 0));
    if (sezioniPerElemento.size() > 1 && somma == nSez &&
        static_cast<int>(sezioniPerElemento.size()) == c.Aste.Conta()) {
        std::size_t k = 0;
        for (std::size_t j = 0; j < sezioniPerElemento.size(); ++j) {
            TTrattoFrp t;
            t.primo = k, t.n = static_cast<std::size_t>(std::max(sezioniPerElemento[j], 0));
            t.asta = static_cast<int>(j) + 1;
            k += t.n;
            if (t.n == 0)
                continue;
            // The stretch its sections cover, as the whole span's is its
            // clear length.
            t.inizio = ascisse[t.primo];
            t.lunghezza = double(ascisse[t.primo + t.n - 1]) - t.inizio;
            tratti.push_back(t);
        }
    } else {
        tratti.push_back({0, nSez, 0.0, double(in.Luce), 1});
    }
    // The strips lie on the web's faces.
    checkdata::TInfoTipoTrave info;
    info.Valori[0] = info.Valori[4] = in.B;
    info.Valori[2] = in.H;
    const int nCls = c.Tipologia >= 1 && c.Tipologia <= m.EditorTipologie.numTipologie()
                         ? m.EditorTipologie.Tipologia(c.Tipologia).NumMateriale
                         : 0;
    const auto cls = CalcestruzzoFrpValutazione(m, nCls, fck);
    std::vector<TDatiCampataCA::TFrpSezione> valori(nSez);
    bool presente = false;
    for (const auto& t : tratti) {
        const auto rf = RecordFrpCampataModello(m, c, t.asta);
        if (!rf || !(t.lunghezza > 0))
            continue;
        const auto frp = MaterialeFrpModello(m.EditorMateriali.Frp(rf->Record.Materiale()));
        for (std::size_t k = t.primo; k < t.primo + t.n; ++k) {
            const double P = std::clamp(100.0 * (ascisse[k] - t.inizio) / t.lunghezza, 0.0, 100.0);
            checkdata::TSezioneRinforzataTrave s;
            checkdata::TBarreEquivalentiRinforzo barre;
            checkdata::CalcolaSezioneRinforzataTrave(rf->Rinforzo, P, info, 0, 3.5, s, barre);
            if (!(s.SommaInf > 0 || s.SommaSup > 0))
                continue;
            const auto d =
                checkdata::CalcolaDelaminazioneFRPTrave(rf->Rinforzo, barre, info, t.lunghezza, P, s, frp, cls);
            if (!(d.Resistenza > 0) || !(d.Compagno > 0) || !std::isfinite(d.Resistenza) ||
                !std::isfinite(d.Compagno))
                continue;
            auto& v = valori[k];
            v.AfInf = s.SommaInf, v.AfSup = s.SommaSup;
            v.EpsFd = d.Compagno / 1000.0; // ‰ to a strain
            v.Ffdd = d.Resistenza / 10.0;  // daN/cm² to MPa
            v.Ef = frp.Ef * 10.0;          // N/mm² to daN/cm²
            presente = true;
        }
    }
    if (!presente)
        return false;
    in.Frp.Valori = std::move(valori);
    return true;
}

} // namespace checks
