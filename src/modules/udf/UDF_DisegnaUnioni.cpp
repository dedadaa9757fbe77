#include "modules/udf/UDF_DisegnaUnioni.h"

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Rtfdoc.h"

namespace udf {

namespace fs = std::filesystem;

namespace {

constexpr const char* kErroreGenerazione = "Si è verificato un errore durante la generazione dei file";

// The part of the names the files of a generation begin with.
std::string Prefisso(const fs::path& nomeFileTmp) { return nomeFileTmp.filename().string() + ".Unione"; }

fs::path Cartella(const fs::path& nomeFileTmp)
{
    return nomeFileTmp.has_parent_path() ? nomeFileTmp.parent_path() : fs::path(".");
}

void Cancella(const fs::path& nomeFileTmp, const std::string& estensione)
{
    std::error_code ec;
    for (const auto& f : FileUnioni(nomeFileTmp, estensione))
        fs::remove(f, ec);
}

bool ApriDocumento(const fs::path& file)
{
    return vantor::Rtf_OpenDoc(file.string(), "", "", 1.5f, 1.0f, 2.5f, 2.0f, true, false, 0, 0, 0, 1,
                               std::string(13, ' '), false, false);
}

void ChiudiDocumento() { vantor::Rtf_CloseDoc(false, false, nullptr, true); }

// The progress dialog over the groups, closed on leaving.
struct TProgressoGruppi {
    explicit TProgressoGruppi(const std::string& testo, int massimo)
    {
        auto& p = vantor::progresso();
        p.SetValue(0);
        p.SetMaximum(massimo);
        p.SetText(testo);
        p.Show();
    }
    void Passo(int i)
    {
        vantor::progresso().SetValue(i);
        vantor::ElaboraMessaggi();
    }
    ~TProgressoGruppi() { vantor::progresso().Close(); }
};

} // namespace

const TDatiUdfTM* RecordTMUnione(const TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u)
{
    if (DefUnione(u.EnumUnione).Famiglia != 1 || u.IndUnione < 0 ||
        u.IndUnione >= static_cast<int32_t>(d.UnioniUdf.size()))
        return nullptr;
    return &d.UnioniUdf[u.IndUnione].Dati;
}

std::vector<TGruppoDocumenti> GruppiDocumenti(const TUdf_Dati& d)
{
    std::vector<TGruppoDocumenti> r;
    std::set<int16_t> visti;
    for (int32_t i = 0; i < static_cast<int32_t>(d.Unioni.size()); ++i) {
        const auto& u = d.Unioni[i];
        if (!u.Pres || !visti.insert(u.NumGruppo).second)
            continue;
        const auto& def = DefUnione(u.EnumUnione);
        const TDatiUdfTM* rec = RecordTMUnione(d, u);
        const std::string etichetta =
            SiglaFamiglia(def.Famiglia) + std::to_string(rec ? rec->Caso() : def.Numero);
        TGruppoDocumenti g;
        g.Sequenza = static_cast<int32_t>(r.size()) + 1;
        g.IndUnione = i;
        g.Titolo = "Unione " + TUdf_Dati::TrasformaNumeroInStringPerSort(g.Sequenza, ' ', 4) + " " + etichetta + " " +
                   d.CreaElencoNodiDaGruppo(u.NumGruppo);
        r.push_back(g);
    }
    return r;
}

std::vector<fs::path> FileUnioni(const fs::path& nomeFileTmp, const std::string& estensione)
{
    std::vector<fs::path> r;
    const std::string prefisso = Prefisso(nomeFileTmp);
    std::error_code ec;
    for (fs::directory_iterator it(Cartella(nomeFileTmp), ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.size() > prefisso.size() + estensione.size() && n.compare(0, prefisso.size(), prefisso) == 0 &&
            n.compare(n.size() - estensione.size(), estensione.size(), estensione) == 0)
            r.push_back(it->path());
    }
    std::sort(r.begin(), r.end());
    return r;
}

TDocumentiUnioni CreaRelazioneUnioni(TUdf_Dati& d, bool UnicoFile)
{
    TDocumentiUnioni r;
    const fs::path& base = d.NomeFileTmp;
    Cancella(base, ".rtf");
    d.FlagModifiche = true;
    const auto gruppi = GruppiDocumenti(d);
    const fs::path unico = base.string() + ".Unione Di Forza.rtf";
    if (UnicoFile && !ApriDocumento(unico)) {
        r.Messaggi.push_back("Impossibile scrivere la relazione \"" + unico.string() + "\"");
        return r;
    }
    try {
        TProgressoGruppi prog("Creazione RTF", static_cast<int>(gruppi.size()));
        for (std::size_t i = 0; i < gruppi.size(); ++i) {
            prog.Passo(static_cast<int>(i) + 1);
            const auto& g = gruppi[i];
            const fs::path file = base.string() + "." + g.Titolo + ".rtf";
            if (!UnicoFile && !ApriDocumento(file)) {
                r.Messaggi.push_back(g.Titolo + ": impossibile scrivere la relazione");
                continue;
            }
            vantor::StampaInitVar(0);
            vantor::StampaCharSize = 14;
            vantor::StampaAlign = 0;
            vantor::StampaGenCr3("");
            vantor::StampaGenCr3(vantor::Rtf_B1 + g.Titolo + vantor::Rtf_B0);
            vantor::StampaCharSize = 10;
            const auto& u = d.Unioni[g.IndUnione];
            std::string motivo = "nessun progettista per l'unione \"" + TUdf_Dati::DescrizioneUnione(u.EnumUnione) + "\"";
            std::vector<fs::path> fogli;
            // A group whose joint does not come out as stored says so in
            // its section: never a report of figures it does not hold.
            if (!DocumentiUnione(d, u, {}, {}, fogli, motivo)) {
                vantor::StampaGenCr3("Relazione non disponibile: " + motivo);
                r.Messaggi.push_back(g.Titolo + ": " + motivo);
            }
            if (UnicoFile) {
                vantor::StampaSaltoPaginaSeNecessario();
            } else {
                ChiudiDocumento();
                r.File.push_back(file);
            }
        }
    } catch (const std::exception&) {
        if (vantor::Rtf_DocumentoAperto())
            ChiudiDocumento();
        r.Messaggi.push_back(kErroreGenerazione);
        if (UnicoFile)
            r.File.push_back(unico);
        return r;
    }
    if (UnicoFile) {
        ChiudiDocumento();
        r.File.push_back(unico);
    }
    return r;
}

TDocumentiUnioni CreaDisegniUnioni(TUdf_Dati& d)
{
    TDocumentiUnioni r;
    const fs::path& base = d.NomeFileTmp;
    Cancella(base, ".dxf");
    d.FlagModifiche = true;
    const auto gruppi = GruppiDocumenti(d);
    try {
        TProgressoGruppi prog("Creazione DXF", static_cast<int>(gruppi.size()));
        for (std::size_t i = 0; i < gruppi.size(); ++i) {
            prog.Passo(static_cast<int>(i) + 1);
            const auto& g = gruppi[i];
            const auto& u = d.Unioni[g.IndUnione];
            std::string motivo;
            std::vector<fs::path> fogli;
            if (!DocumentiUnione(d, u, {}, base.string() + "." + g.Titolo, fogli, motivo))
                r.Messaggi.push_back(g.Titolo + ": " + motivo);
            r.File.insert(r.File.end(), fogli.begin(), fogli.end());
        }
    } catch (const std::exception&) {
        r.Messaggi.push_back(kErroreGenerazione);
    }
    return r;
}

} // namespace udf
