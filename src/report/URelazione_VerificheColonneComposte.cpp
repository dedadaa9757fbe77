// The check chapter of the composite steel-concrete columns: one row per
// column whose record holds the composite check (governing section, least
// safety factor, error code and outcome); a column whose record holds no
// such check is named, never printed as checked.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Verifiche.h"
#include "report/URelazione_VerificheNodi.h"

namespace report {

namespace {

bool ColonnaCompostaCmp(const checkdata::TColonna& c) { return c.Mater == checkdata::MatCA && c.Mat_CA.SezComp; }

void RigaCmp(const std::string& t) { StampaRigaFormattata(t, false, 3); }

} // namespace

void StampaVerificheColonneComposte(const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(5);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Verifica Colonne Composte Acciaio-Cls" + vantor::Rtf_B0 +
                          " - " + vantor::Rtf_I1 + "D.M. 14/01/2008 - 4.3.5" + vantor::Rtf_I0);
    vantor::StampaCr3("");
    const auto stato = StatoRecordVerifiche(m, ".Colonne");
    if (stato == TStatoRecordVerifiche::Obsoleti || stato == TStatoRecordVerifiche::Danneggiati) {
        ParagrafoNonVerificato(160, MessaggioRecordVerifiche(stato, "dei pilastri"));
        return;
    }
    std::vector<int64_t> eseguite;
    std::string senza;
    bool presenti = false;
    try {
        if (stato == TStatoRecordVerifiche::Validi) {
            CartellaRecordRelazione();
            checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
            const int64_t n = checkdata::TColonna::FileSize();
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < n; ++i) {
                c->Clear();
                c->FileRead(i);
                if (!ColonnaCompostaCmp(*c))
                    continue;
                presenti = true;
                if (c->Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::VerCOLEffettuate))
                    eseguite.push_back(i);
                else
                    senza += (senza.empty() ? "" : ", ") + std::to_string(i + 1);
            }
        }
    } catch (const std::exception&) {
        ParagrafoNonVerificato(160, MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, "dei pilastri"));
        return;
    }
    if (!presenti) {
        ParagrafoNonVerificato(160, "Nessuna colonna composta acciaio-calcestruzzo nelle verifiche dei pilastri.");
        return;
    }
    if (eseguite.empty()) {
        ParagrafoNonVerificato(160, "Verifica delle colonne composte acciaio-calcestruzzo non eseguita: il programma "
                                    "non dispone di questa verifica.");
        return;
    }

    // The record keeps the check's summary only: the governing section,
    // its safety factor, the error code and the outcome.
    const int n = ++NumeroTabella;
    RigaCmp("Pilastro\t: numero del pilastro;");
    RigaCmp("Imp.\t: impalcato al quale appartiene il pilastro;");
    RigaCmp("Filo\t: filo fisso al quale appartiene il pilastro;");
    RigaCmp("Tipo Sez.\t: tipo di sezione del pilastro;");
    RigaCmp("Sez.\t: sezione di verifica più gravosa lungo il pilastro;");
    RigaCmp("S\t: coefficiente di sicurezza della sezione più gravosa;");
    RigaCmp("Cod.\t: codice di errore della verifica (0 nessun errore);");
    RigaCmp("Esito\t: Esito della verifica\t: V = VERIFICATA;");
    RigaCmp("\t\t\t\t: NV = NON VERIFICATA;");
    RigaVuota();
    vantor::StampaCr3("Tabella " + std::to_string(n) + ".I");
    Colonne({800, 800, 800, 800, 800, 1000, 800, 600});
    Celle({"Pilastro", "Imp.", "Filo", "Tipo Sez.", "Sez.", "S", "Cod.", "Esito"});
    ApriTabellaBuffer(8);
    RigaTabellaBuffer(true);
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i : eseguite) {
        c->Clear();
        c->FileRead(i);
        const auto v = c->Mat_CA.V();
        using K = checkdata::TColonna_Mat_CA;
        const bool esito = v.Bool(K::EsitoGenerale);
        if (!FiltroEsitoElemento(esito))
            continue;
        const float s = v.Get<float>(K::fs);
        Celle({FormatoRel("%d", static_cast<int>(i + 1)), m.DatiGenModello.getNomePiano(c->Piano),
               FormatoRel("%d", c->Filo), FormatoRel("%d", c->Tipologia), FormatoRel("%d", v.Get<int32_t>(K::IdCC)),
               std::isfinite(s) && s < 100000.0f ? FormatoRel("%.2f", s) : "-",
               FormatoRel("%d", v.Get<int32_t>(K::CdErr)), esito ? "V" : "NV"});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
    if (!senza.empty()) {
        StampaRigaFormattata("Colonne composte senza risultati di verifica: " + senza + ".", true, 3);
        RigaVuota();
    }
}

} // namespace report
