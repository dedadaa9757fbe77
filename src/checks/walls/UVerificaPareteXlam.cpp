#include "checks/walls/UVerificaPareteXlam.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/walls/UPreparaXlam.h"
#include "checkdata/walls/UPreparaXlamInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "modules/xelpa/Xelpa_Verifiche.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

bool TipoXlam(const nubrel::TInputMovra& m, int tipo)
{
    return tipo >= 1 && tipo <= m.TipiMuraturaArmata.numTipi() && m.TipiMuraturaArmata.get_tipo(tipo).Tipo == 5;
}

// Runs every panel check on the input and copies the summaries; throws
// ENonVerificabile when nothing could be checked (no mesh, no results,
// no combination of a checked kind), which must never read as passed.
bool EseguiVerificaXlam(const checkdata::TXelpa_Verifiche_Input& in, checkdata::TXlam& x, const std::string& chi)
{
    auto v = std::make_unique<xelpa::TXelpa_Verifiche>();
    v->SetClasse(in);
    v->VerificheTutte(0);
    v->CopiaInXlam(x);
    if (!v->QualcheVerificaEseguita())
        throw ENonVerificabile(chi + ": nessuna sollecitazione da verificare nei risultati del calcolo");
    return v->EsitoVerifiche();
}

// The summaries of one more panel: a performed one with a larger
// utilisation replaces the stored one.
void UnisciXlam(checkdata::TXlam& a, const checkdata::TXlam& b, bool primo)
{
    if (primo) {
        a = b;
        return;
    }
    checkdata::TRiepilogoVerifica* da[12] = {&a.RVx,     &a.RVy,     &a.RV_T[0], &a.RV_T[1], &a.RV_T[2],  &a.RV_R[0],
                                             &a.RV_R[1], &a.RV_D[0], &a.RV_D[1], &a.RV_D[2], &a.RV_StabX, &a.RV_StabY};
    const checkdata::TRiepilogoVerifica* db[12] = {&b.RVx,     &b.RVy,     &b.RV_T[0], &b.RV_T[1],
                                                   &b.RV_T[2], &b.RV_R[0], &b.RV_R[1], &b.RV_D[0],
                                                   &b.RV_D[1], &b.RV_D[2], &b.RV_StabX, &b.RV_StabY};
    for (int k = 0; k < 12; ++k) {
        const float ua = da[k]->coefficiente_globale, ub = db[k]->coefficiente_globale;
        if (db[k]->effettuata && (!da[k]->effettuata || ub > ua))
            *da[k] = *db[k];
    }
}

const corlin::TSefInput& InputCalcolo(TRisorseVerifica& r)
{
    const corlin::TSefInput* in = r.Calcolo().GetPSefInput();
    if (!in)
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    return *in;
}

} // namespace

bool VerificaPareteXlam(checkdata::TParete& p, const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& pref,
                        checkdata::IRisultatiPiastre& r)
{
    const std::string chi =
        "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." + std::to_string(p.Piano);
    p.Xlam.AzzeraRisultatiVerifiche();
    p.EsitoVerifica = checkdata::EV_None;
    const int n = p.Elem.Conta();
    if (n < 1)
        throw vantor::EMovra(chi + ": la parete non ha elementi del modello");
    for (int i = 1; i <= n; ++i) {
        int piano = 0, num = 0;
        const nubrel::TMur w = m.Muri.getMuroGlob(p.Elem.Id[static_cast<std::size_t>(i)].Glob, piano, num);
        if (!TipoXlam(m, w.TipoMuraturaArmata))
            throw ENonVerificabile(chi + ": verifica disponibile solo per le pareti in legno a pannelli Xlam");
    }
    // Every panel of the wall (one per model wall it gathers, each with its
    // own mesh) is checked; each summary keeps the governing panel.
    auto pezzo = std::make_unique<checkdata::TParete>();
    checkdata::TXlam tutte;
    for (int i = 1; i <= n; ++i) {
        pezzo->Ni = p.Ni, pezzo->Nf = p.Nf, pezzo->Piano = p.Piano;
        pezzo->Elem.SettaLen(1);
        pezzo->Elem.Id[1] = p.Elem.Id[static_cast<std::size_t>(i)];
        checkdata::TXelpa_Verifiche_Input in;
        checkdata::PreparaVerificaXlamParete(m, pref, *pezzo, &r, in);
        checkdata::TXlam x;
        EseguiVerificaXlam(in, x, chi);
        UnisciXlam(tutte, x, i == 1);
    }
    p.Xlam = tutte;
    p.EsitoVerifica = p.EsitoVerifiche() ? checkdata::EV_OK : checkdata::EV_KO;
    return p.EsitoVerifica == checkdata::EV_OK;
}

bool VerificaPlateaXlam(checkdata::TPLatea& p, const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& pref,
                        checkdata::IRisultatiPiastre& r)
{
    const int piano = p.Get<uint8_t>(checkdata::TPLatea::Piano);
    const int num = p.Get<int32_t>(checkdata::TPLatea::NumPla);
    const std::string chi = "Platea " + std::to_string(num) + " p." + std::to_string(piano);
    p.ScriviXlam(checkdata::TXlam{});
    p.Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, checkdata::EV_None);
    if (piano < 0 || piano > m.SolaiPlatee.numPiani() || num < 1 || num > m.SolaiPlatee.numElementi(piano))
        throw vantor::EMovra(chi + ": piastra non presente nel modello");
    if (!TipoXlam(m, m.SolaiPlatee.getMaglia(num, piano).TipoMuraturaArmata))
        throw ENonVerificabile(chi + ": verifica disponibile solo per le piastre in legno a pannelli Xlam");
    checkdata::TXelpa_Verifiche_Input in;
    checkdata::PreparaVerificaXlamPlatea(m, pref, piano, num, &r, in);
    checkdata::TXlam x;
    const bool ok = EseguiVerificaXlam(in, x, chi);
    p.ScriviXlam(x);
    const bool esito = ok && x.EsitoVerifiche();
    p.Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, esito ? checkdata::EV_OK : checkdata::EV_KO);
    return esito;
}

bool VerificatoreParetiXlam(checkdata::TParete& p, TRisorseVerifica& r)
{
    // An assessment whose preferences leave these walls out asks no check
    // of them: not asked, not counted.
    if (checkdata::ValutazionePGAModello(r.Modello) &&
        r.PreferenzePGA().VerificaPareteLegno == 0)
        throw ENonRichiesta("Pareti in legno escluse dalle preferenze della valutazione sismica");
    checkdata::TRisultatiPiastreSef ris(InputCalcolo(r), r.Calcolo());
    return VerificaPareteXlam(p, r.Modello, checkdata::PreferenzeVerifiche(), ris);
}

bool VerificatorePlateeXlam(std::vector<uint8_t>& record, TRisorseVerifica& r)
{
    auto p = std::make_unique<checkdata::TPLatea>();
    if (record.size() != sizeof(checkdata::TPLatea))
        throw vantor::ERangeError("record della platea di dimensione errata");
    std::memcpy(p->data(), record.data(), record.size());
    checkdata::TRisultatiPiastreSef ris(InputCalcolo(r), r.Calcolo());
    // The record keeps what was written before an exception, too.
    struct TRiscrivi {
        std::vector<uint8_t>& rec;
        const checkdata::TPLatea& p;
        ~TRiscrivi() { std::memcpy(rec.data(), p.data(), rec.size()); }
    } riscrivi{record, *p};
    return VerificaPlateaXlam(*p, r.Modello, checkdata::PreferenzeVerifiche(), ris);
}

void InputModuloParetiXlam(const checkdata::TParete& p, TRisorseVerifica& r, checkdata::TXelpa_Verifiche_Input& in)
{
    const auto& m = r.Modello;
    const std::string chi =
        "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." + std::to_string(p.Piano);
    if (p.Elem.Conta() < 1)
        throw vantor::EMovra(chi + ": la parete non ha elementi del modello");
    int piano = 0, num = 0;
    const nubrel::TMur w = m.Muri.getMuroGlob(p.Elem.Id[1].Glob, piano, num);
    if (!TipoXlam(m, w.TipoMuraturaArmata))
        throw vantor::EMovra(chi + ": non è una parete in legno a pannelli Xlam");
    auto pezzo = std::make_unique<checkdata::TParete>();
    pezzo->Ni = p.Ni, pezzo->Nf = p.Nf, pezzo->Piano = p.Piano;
    pezzo->Elem.SettaLen(1);
    pezzo->Elem.Id[1] = p.Elem.Id[1];
    checkdata::TRisultatiPiastreSef ris(InputCalcolo(r), r.Calcolo());
    in = {};
    checkdata::PreparaVerificaXlamParete(m, checkdata::PreferenzeVerifiche(), *pezzo, &ris, in);
}

void InputModuloPlateeXlam(const checkdata::TPLatea& p, TRisorseVerifica& r, checkdata::TXelpa_Verifiche_Input& in)
{
    const auto& m = r.Modello;
    const int piano = p.Get<uint8_t>(checkdata::TPLatea::Piano);
    const int num = p.Get<int32_t>(checkdata::TPLatea::NumPla);
    const std::string chi = "Platea " + std::to_string(num) + " p." + std::to_string(piano);
    if (piano < 0 || piano > m.SolaiPlatee.numPiani() || num < 1 || num > m.SolaiPlatee.numElementi(piano))
        throw vantor::EMovra(chi + ": piastra non presente nel modello");
    if (!TipoXlam(m, m.SolaiPlatee.getMaglia(num, piano).TipoMuraturaArmata))
        throw vantor::EMovra(chi + ": non è una piastra in legno a pannelli Xlam");
    checkdata::TRisultatiPiastreSef ris(InputCalcolo(r), r.Calcolo());
    in = {};
    checkdata::PreparaVerificaXlamPlatea(m, checkdata::PreferenzeVerifiche(), piano, num, &ris, in);
}

void VisualizzaErroriPareteXlam(const checkdata::TParete& p, TGiornaleVerifiche& g)
{
    if (p.Mater != checkdata::MatLegno)
        return;
    auto v = std::make_unique<xelpa::TXelpa_Verifiche>();
    v->CaricaDaXlam(p.Xlam);
    for (const auto* r : v->Riepiloghi()) {
        if (!r->effettuata || r->esito)
            continue;
        char u[32];
        std::snprintf(u, sizeof u, "%.2f", static_cast<double>(r->coefficiente_globale));
        const std::string nodo = r->id_nodo >= 0 ? "nodo " + std::to_string(r->id_nodo) + ", " : std::string();
        g.VisualizzaErrore("Verifica di " + r->nome + " FALLITA: sfruttamento " + u + " (" + nodo + "combinazione " +
                               std::to_string(r->id_comb) + ")",
                           ColoreGiornaleErrore);
    }
}

} // namespace checks
