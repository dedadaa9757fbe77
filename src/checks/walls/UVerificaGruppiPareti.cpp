#include "checks/walls/UVerificaGruppiPareti.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Formato.h"

namespace checks {

namespace {

// The vertical and horizontal bars a wall's check laid: a wall of the
// newer kind keeps them in its first element result, a regular one in its
// head.
void BarreRecordGruppoPareti(const checkdata::TParete& p, TPareteGruppoSezione& w)
{
    checkdata::TDatiArm av = p.Arm_Vert, ao = p.Arm_Orizz;
    if (p.NewVer && !p.New_Slu.DatiVer.DOP.empty()) {
        const uint8_t* e = p.New_Slu.DatiVer.DOP.front().data();
        std::memcpy(&av, e + ElemPareteCA::ArmV, sizeof av);
        std::memcpy(&ao, e + ElemPareteCA::ArmOr, sizeof ao);
        // An element result without the storey design's bars: the head's.
        if (av.DiametroProgetto == 0)
            av = p.Arm_Vert;
        if (ao.DiametroProgetto == 0)
            ao = p.Arm_Orizz;
    }
    const float sv = std::max(av.Interax, av.Interax_BlocInt);
    w.FiVerticali = av.DiametroProgetto;
    w.PassoVerticali = sv > 0 ? sv : 0.0;
    w.FiOrizzontali = ao.DiametroProgetto;
    w.PassoOrizzontali = ao.Interax > 0 ? ao.Interax : 0.0;
}

void AmplificaGruppoPareti(double f, std::vector<TSollSezioneGruppoPareti>& v)
{
    if (!(f > 1))
        return;
    for (auto& s : v) {
        s.N *= f;
        s.Mx *= f;
        s.My *= f;
        for (auto& x : s.V)
            x *= f;
        for (auto& x : s.NParete)
            x *= f;
    }
}

std::string NumeroGruppoPareti(double v) { return vantor::FormatFloat("0.00", v); }

} // namespace

void CalcestruzzoGruppoPareti(const nubrel::TInputMovra& m, int piano, const std::vector<int>& muri,
                              TDatiSezioneGruppoPareti& d)
{
    bool primo = true;
    for (int n : muri) {
        TDatiPareteCA w;
        CalcestruzzoPareteCA(m, m.Muri.getMuro(n, piano).NumMateriale, w);
        if (!(w.fcd > 0) || !(primo || w.fcd < d.fcd))
            continue;
        d.fck = w.fck;
        d.fcd = w.fcd;
        d.EpsC2 = w.EpsC2;
        d.EpsCu = w.EpsCu;
        primo = false;
    }
}

std::vector<TEsitoGruppoPareteCA> VerificaGruppiPareteCA(
    const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo, corlin::TPreparaDatiInviluppo& inviluppi,
    uint8_t inviluppoBase, const std::function<const checkdata::TParete*(int64_t)>& record,
    const checkdata::TPreferenzeVerifiche* pref)
{
    std::vector<TEsitoGruppoPareteCA> out;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    for (int s = 1; s <= dg.NumPiani && s <= nubrel::MaxPiani; ++s) {
        std::map<int, std::vector<int>> gruppi;
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            if (w.CodiceGruppo > 0 && w.TipoMateriale == 0 && w.Escludi == 0 && w.Tamponamento == 0 &&
                w.IndiceSef[0] > 0 && w.IndiceVerifica > 0)
                gruppi[w.CodiceGruppo].push_back(n);
        }
        for (const auto& [g, muri] : gruppi) {
            if (muri.size() < 2)
                continue;
            TEsitoGruppoPareteCA e;
            e.Piano = s;
            e.Gruppo = g;
            const std::string nome = "Nucleo di pareti (gruppo " + std::to_string(g) + ", piano " +
                                     std::to_string(s) + ")";
            std::vector<int> piastre;
            bool completo = true;
            // A core with a class "N" wall bends by the elastic limit (the
            // safe side for a core of mixed classes), but not in a damage
            // state's run nor under an assessment, whose capacities are the
            // ultimate ones: the rule of its walls' own checks.
            bool limiteElastico = false;
            for (int n : muri) {
                const auto w = m.Muri.getMuro(n, s);
                const int64_t k = static_cast<int64_t>(w.IndiceVerifica) - 1;
                const checkdata::TParete* p = record(k);
                if (p == nullptr || p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None) {
                    completo = false;
                    break;
                }
                // A wall the record merged with another is counted once.
                if (std::find(e.Record.begin(), e.Record.end(), k) == e.Record.end())
                    e.Record.push_back(k);
                TPareteGruppoSezione x;
                x.X1 = w.X1;
                x.Y1 = w.Y1;
                x.X2 = w.X2;
                x.Y2 = w.Y2;
                x.t = w.Spessore;
                BarreRecordGruppoPareti(*p, x);
                limiteElastico = limiteElastico || ClassePareteCA(m, *p, dg.Codici.Normativa) == 'N';
                if (x.FiVerticali == 0 || !(x.PassoVerticali > 0)) {
                    completo = false;
                    break;
                }
                e.Dati.Pareti.push_back(x);
                piastre.push_back(w.IndiceSef[0]);
            }
            if (!completo) {
                e.Messaggio = nome + ": non verificato come sezione unica (una parete non è stata verificata o "
                                     "non ha barre verticali).";
                out.push_back(std::move(e));
                continue;
            }
            // A wall whose rows the results lack would pass zeros for its
            // forces: the core is refused, never checked on them.
            int mancante = 0;
            for (int pg : piastre)
                if (mancante == 0 && !calcolo.BordoPiastraPresente(pg))
                    mancante = pg;
            if (mancante != 0) {
                e.Codice = CodGruppoPareteRigheMancanti;
                e.Messaggio = nome + ": non verificato come sezione unica (nodi di bordo della piastra " +
                              std::to_string(mancante) +
                              " non presenti nei risultati del calcolo: ripetere il calcolo della struttura).";
                out.push_back(std::move(e));
                continue;
            }
            CalcestruzzoGruppoPareti(m, s, muri, e.Dati);
            // The steels the walls' own checks take: the storey's wall
            // steels, one for the vertical bars and one for the horizontal;
            // under an assessment a wall's bars found on site in their own
            // steel, the core then taking the weakest of its walls'.
            {
                const bool valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
                bool primoAcc = true;
                for (int n : muri) {
                    TDatiPareteCA acc;
                    AcciaiPareteCA(m, pref, s, acc, valutazione ? AcciaioFerriMuroCA(m, s, n) : 0);
                    if (primoAcc || acc.fyd < e.Dati.fyd) {
                        e.Dati.fyd = acc.fyd;
                        e.Dati.Es = acc.Es;
                        e.Dati.EpsUd = acc.EpsUd;
                    }
                    e.Dati.fydO = primoAcc ? acc.FydOrizzontali() : std::min(e.Dati.fydO, acc.FydOrizzontali());
                    primoAcc = false;
                }
            }
            e.Dati.Copriferro = 3;
            TDatiPareteCA classe;
            classe.Normativa = dg.Codici.Normativa;
            classe.Classe = limiteElastico ? 'N' : 'B';
            classe.Valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
            classe.StatoLimiteDanno = inviluppoBase != corlin::TV_SLV && inviluppoBase != corlin::TV_SLC;
            e.Dati.LimiteElastico = LimiteElasticoPareteCA(classe);
            uint8_t cod = 0;
            const auto sez = SezioneGruppoPareti(e.Dati, cod);
            double xG = 0, yG = 0;
            if (cod == 0)
                quarnet::baricentro(sez, xG, yG);
            const double f = dg.Piani[s].IncrementoAzioni;
            for (bool sommita : {false, true}) {
                auto soll = SollecitazioniSezioneGruppoPareti(calcolo, inviluppi, piastre,
                                                              static_cast<corlin::TTipoVerifica>(inviluppoBase), xG,
                                                              yG, sommita);
                AmplificaGruppoPareti(f, soll);
                (sommita ? e.Sommita : e.Base) = VerificaGruppoPareti(e.Dati, soll);
            }
            e.Eseguita = true;
            const double cf = std::min(e.Base.CoeffFlessione, e.Sommita.CoeffFlessione);
            e.Messaggio = nome + (e.Verificata() ? " verificato" : " NON verificato") +
                          " come sezione unica: coefficiente a pressoflessione " + NumeroGruppoPareti(cf) + ".";
            out.push_back(std::move(e));
        }
    }
    return out;
}

} // namespace checks
