#include "checks/contract/UVerificheGiornale.h"

#include "checks/contract/UMessaggiVerifica.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfScrittura.h"

namespace checks {

void TGiornaleVerifiche::Inizializza()
{
    righe_.clear();
    numErrori_ = 0;
    famiglia_ = -1;
    indice_ = -1;
    if (OnInizializza)
        OnInizializza();
}

void TGiornaleVerifiche::Aggiungi(TRigaGiornale r)
{
    r.Famiglia = famiglia_;
    r.Indice = indice_;
    righe_.push_back(std::move(r));
    if (OnRiga)
        OnRiga(righe_.back());
}

void TGiornaleVerifiche::VisualizzaTitolo(const std::string& testo, vantor::TColor colore, int famiglia,
                                          int64_t indice)
{
    famiglia_ = famiglia;
    indice_ = indice;
    Aggiungi({testo, colore, true});
}

void TGiornaleVerifiche::VisualizzaSottoTitolo(const std::string& testo, vantor::TColor colore)
{
    Aggiungi({testo, colore, true});
}

void TGiornaleVerifiche::VisualizzaErrore(const std::string& testo, vantor::TColor colore)
{
    ++numErrori_;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\r', inizio);
        if (fine == std::string::npos)
            fine = testo.size();
        std::string parte = testo.substr(inizio, fine - inizio);
        // A CR LF pair is one break.
        if (!parte.empty() && parte.front() == '\n')
            parte.erase(0, 1);
        Aggiungi({parte, colore, false});
        inizio = fine + 1;
    }
    if (testo.empty())
        Aggiungi({std::string(), colore, false});
}

void TGiornaleVerifiche::VisualizzaErroreGenerico(int codice, const std::string& descr, vantor::TColor colore)
{
    if (codice > 0)
        VisualizzaErrore("Verifica " + descr + " non soddisfatta", colore);
}

void TGiornaleVerifiche::VisualizzaErroreGenerico(bool esito, const std::string& descr, vantor::TColor colore)
{
    if (!esito)
        VisualizzaErrore("Verifica " + descr + " non soddisfatta", colore);
}

void TGiornaleVerifiche::VisualizzaErroreCA(int codice, vantor::TColor colore)
{
    if (codice < 1)
        return;
    const char* t = MessaggioVerificaCA(codice);
    // A code beyond the table still says that something failed.
    VisualizzaErrore(t && *t ? std::string(t) : "Codice di verifica " + std::to_string(codice), colore);
}

void TGiornaleVerifiche::RigaVuota()
{
    // A blank line closes the element's paragraph.
    famiglia_ = -1;
    indice_ = -1;
    Aggiungi({std::string(), vantor::clBlack, true});
}

vantor::RtfDocumento TGiornaleVerifiche::DocumentoRtf() const
{
    vantor::RtfDocumento d;
    for (const auto& r : righe_) {
        vantor::RtfParagrafo p;
        if (!r.Titolo) {
            // 10 and 20 units of the log control: a small first-line and a
            // larger left indent.
            p.rientroSinistro = 400;
            p.rientroPrimaRiga = 200;
        }
        vantor::RtfRun run;
        run.testo = r.Testo;
        run.formato.font = vantor::RtfFont::CourierNew;
        run.formato.dimensione = 10;
        run.formato.grassetto = r.Titolo;
        run.formato.colore = r.Colore;
        p.elementi.push_back(std::move(run));
        d.blocchi.push_back(std::move(p));
    }
    return d;
}

std::string TGiornaleVerifiche::Testo() const
{
    std::string s;
    for (const auto& r : righe_) {
        if (!r.Titolo)
            s += "    ";
        s += r.Testo;
        s += '\n';
    }
    return s;
}

void SalvaGiornaleRtf(const TGiornaleVerifiche& g, const std::string& file)
{
    const std::string rtf = vantor::ScriviRtf(g.DocumentoRtf());
    vantor::SalvaFileSicuro(file, rtf.data(), rtf.size());
}

} // namespace checks
