// The cross-laminated panel check input of a wall read from the model.
#include "checkdata/UPreparaXlamInput.h"

#include <algorithm>
#include <cmath>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

std::string NomeElementoXlam(const std::string& testo)
{
    return testo.size() > 20 ? testo.substr(0, 20) : testo;
}

namespace {

TMaterialeLegnoVerifica LegnoDelModello(const nubrel::TInputMovra& m, int n)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(n, 1, vantor2::NumMaterialiPerTipo);
    TMaterialeLegnoVerifica t;
    DefinisciLegnoUnione(m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, n),
                         m.EditorMateriali.ClassificazioneLegno(n), n, t);
    return t;
}

std::vector<TPuntoPiano> PuntiPiano(const vantor::TVetPointS& v)
{
    std::vector<TPuntoPiano> r;
    for (const auto& q : v)
        r.push_back({q.X, q.Y});
    return r;
}

} // namespace

void PreparaVerificaXlamParete(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                               const IRisultatiPiastre* r, TXelpa_Verifiche_Input& out)
{
    out = TXelpa_Verifiche_Input{};
    if (p.Elem.Id.size() < 2)
        vantor::LanciaRangeError(0, 1, 1);
    int piano = 0, num = 0;
    const nubrel::TMur w = m.Muri.getMuroGlob(p.Elem.Id[1].Glob, piano, num);
    const auto& tipo = m.TipiMuraturaArmata.get_tipo(w.TipoMuraturaArmata);
    if (tipo.Tipo != 5 || tipo.Get_Xlam_NumStrati() < 1)
        vantor::LanciaRangeError(tipo.Tipo, 5, 5);
    const auto& g = m.DatiGenModello;
    const auto& d = g.StrutturaDatiGenerali;
    const int norma = static_cast<int>(d.Codici.Normativa);
    const bool valutazione = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;

    // Timber of the first lamina; the model's timber records hold no kmod
    // of their own (the check takes it from service class and duration) and
    // their partial factor is the one the check must use.
    out.mat = LegnoDelModello(m, tipo.Get_Xlam_Lam_NumMat(1));
    out.kModImposto = false;
    out.gammaConImposto = true;
    out.gammaCon = out.mat.GammaM;
    // The model's walls carry no service class: the general data's timber one.
    out.ClasseServ = std::max<uint8_t>(1, d.Materiali.ClasseServizioLegno);
    out.Normativa = static_cast<uint8_t>(CodiceNormaLegno(norma));
    out.NomeElem = NomeElementoXlam("Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." +
                                    std::to_string(p.Piano));
    const auto& x = pref.Xlam;
    out.STA_BXY = x.STA_BXY;
    out.STA_CalcBeta = 0;
    out.lim = {x.lim_VD_Istantanea, x.lim_VD_FinaleNetta, x.lim_VD_Finale};
    out.consideraResistenza = {static_cast<bool>(x.Res_R), static_cast<bool>(x.Res_F), static_cast<bool>(x.Res_P)};
    out.consideraDeformabilita = {static_cast<bool>(x.Def_R), static_cast<bool>(x.Def_F), static_cast<bool>(x.Def_P)};
    out.destUso = Xelpa_Parete;

    // Actions and combinations of the check kinds asked for (timber group);
    // under assessment the combinations are not the design ones: none.
    const std::vector<int> tipi = TipiVerificaXlam(norma, pref.Sld.EseguiResistenza, x.Res_R, x.Def_R, x.Res_F,
                                                   x.Def_F, x.Res_P, x.Def_P);
    out.AzBase = PreparaAzioniBaseVerificaAsta(m, piano, 2, tipi);
    if (!valutazione) {
        TVetComb cache(nubrel::MaxPiani);
        PreparaCombinazioniVerificaAsta(g, piano, 2, cache, tipi, norma, valutazione, out.AzBase, out.comb);
    }

    for (int i = 1; i <= tipo.Get_Xlam_NumStrati(); ++i) {
        TXelpa_Lamina l;
        l.spessore = tipo.Get_Xlam_Lam_Spess(i);
        l.orditura = tipo.Get_Xlam_Lam_Angolo(i);
        l.materiale = LegnoDelModello(m, tipo.Get_Xlam_Lam_NumMat(i));
        out.Laminato.push_back(l);
    }

    // The wall's own plane: u along it from its first end, v up from its base.
    double minX = 0, minY = 0;
    out.Geometria.ContornoEsterno = ContornoPannello(PuntiPiano(m.Muri.getPoligono2D(num, piano)), minX, minY);
    for (const auto& f : m.Muri.getForiIntContorno(num, piano)) {
        std::vector<TPuntoPiano> q;
        for (auto it = f.rbegin(); it != f.rend(); ++it)
            q.push_back({it->X - minX, it->Y - minY});
        out.Geometria.Fori.push_back(BordoDaPoligono(q));
    }

    if (r == nullptr || w.IndiceSef[0] < 1)
        return;
    std::vector<TCondizioneXlam> cond;
    for (std::size_t i = 0; i < out.AzBase.size(); ++i) {
        const int k = g.GetAzioniValide()[i];
        const bool dinamica = (k == 4 || k == 5) ? g.eTipoAnalisiDinamica(1) : k == 6 ? g.eTipoAnalisiDinamica(0) : false;
        cond.push_back({out.AzBase[i].Nome, dinamica, out.AzBase[i].Durata});
    }
    const double lung = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
    const double cx = lung > 0 ? (w.X2 - w.X1) / lung : 1.0, cy = lung > 0 ? (w.Y2 - w.Y1) / lung : 0.0;
    const auto inPiano = [&](const std::array<double, 3>& q) {
        return TPuntoPiano{(q[0] - w.X1) * cx + (q[1] - w.Y1) * cy, q[2] - w.Z1};
    };
    out.Mesh = MeshXlam(*r, w.IndiceSef[0], cond, tipi, corlin::DescrTipoVerifica(0), inPiano, minX, minY);
}

} // namespace checkdata
