// The declaration of responsibility of the client and the designer.
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace v = vantor;

namespace ovrum {

namespace {

// The boxes of the declaration all pass through here, so they differ only in corners and text.
// Size, weight and alignment are not parameters: the caller sets them in the global print settings
// beforehand.
void Riquadro(float x1, float y1, float x2, float y2, const std::string& testo)
{
    v::Rtf_Dis_TextBox(x1, y1, x2, y2, testo, false, 0, v::clBlack, v::clWhite, 0, 1);
}

} // namespace

// Prints into the document that is already open; ScriviDichiarazioneResponsabilita opens and
// closes it. The print settings are globals that hold until changed again, so each passage that
// needs another size, weight or alignment puts the usual value back afterwards.
void StampaDichiarazioneResponsabilita(const TContestoStampa& c)
{
    using namespace tabella;
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    // The lines of the subject are joined with nothing between them, so a space at a line break
    // has to be in the lines themselves.
    std::string oggetto;
    for (const auto& s : r.Oggetto)
        oggetto += s;
    v::StampaAlign = 0;
    v::StampaCharSize = 12;
    v::StampaBold = true;
    Riquadro(11.5f, 0, 17.5f, 2, "Al Responsabile del Servizio Tecnico Regionale della Provincia di " + r.Loc.Provincia);
    v::StampaCharSize = 10;
    v::StampaBold = false;
    for (int k = 0; k < 6; ++k)
        RigaVuotaGenerale(pre);
    v::StampaBold = true;
    v::StampaGenCr3(v::Rtf_S1 + "OGGETTO" + v::Rtf_S0 + ": Dichiarazione di Responsabilità. " + oggetto);
    v::StampaBold = false;
    for (int k = 0; k < 4; ++k)
        RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "I SOTTOSCRITTI:");
    const auto& s = r.Sogg;
    // Prints one party's sentence: the bullet in size 16, then the text back in size 10. Each call
    // adds the tab the bullet uses, and Rtf_CancellaTab follows once both parties are printed.
    auto parte = [&](const std::string& nome, const std::string& citta, const std::string& prov, const std::string& ind,
                     const char* ruolo) {
        v::StampaCharSize = 16;
        v::Rtf_AggiungiTab(0.24f, 0);
        v::StampaGen(pre + "\t•\t");
        v::StampaCharSize = 10;
        v::Stampa3(nome + ", residente a " + citta + ", provincia di " + prov + " in " + ind);
        v::StampaGenCr(pre + ", in qualità di " + ruolo + " dell'opera in oggetto.");
    };
    parte(s.Committente, s.Citta_Comm, s.Prov_Comm, s.Ind_Comm, "Committente");
    RigaVuotaGenerale(pre);
    parte(s.Progettista, s.Citta_Prog, s.Prov_Prog, s.Ind_Prog, "Progettista");
    v::Rtf_CancellaTab();
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "Dichiarano, sotto la propria responsabilità, di aver effettuato, per quanto riguarda le proprie "
                       "competenze, ");
    v::StampaGenCr(pre + "le scelte riportate nella Relazione Generale riguardanti i seguenti argomenti:");
    RigaVuotaGenerale(pre);
    // The widths, alignments, marks and cells are arrays shared through `tabella`, so the three
    // entries this table uses are all set before the table is opened; otherwise values from
    // another table could apply.
    LarghezzeColonneGenerale[0] = 4500; LarghezzeColonneGenerale[1] = 1500; LarghezzeColonneGenerale[2] = 1500;
    AllineamentiColonneGenerale[0] = 3; AllineamentiColonneGenerale[1] = 1; AllineamentiColonneGenerale[2] = 1;
    ContrassegniColonneGenerale[0] = ContrassegniColonneGenerale[1] = ContrassegniColonneGenerale[2] = false;
    v::Rtf_ApriTabella(true, 1, 3, LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale, "Times New Roman", v::clNone, false, false);
    CelleTabellaGenerale[0] = "Argomento"; CelleTabellaGenerale[1] = "Committente"; CelleTabellaGenerale[2] = "Progettista";
    v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
    // Without a list the table keeps its heading row and has no topics.
    if (c.resp != nullptr) {
        const auto& rc = *c.resp;
        for (int i = 0; i < rc.NumArg; ++i) {
            const auto I = static_cast<std::size_t>(i);
            // Each row below NumArg must exist in all three lists; a list that is too short stops
            // the printing instead of leaving a topic or a mark out of a signed declaration. The
            // blank entry after the last row is not reached.
            if (I >= rc.Argomento.size() || I >= rc.Committente.size() || I >= rc.Progettista.size())
                throw v::ERangeError("argomento " + std::to_string(i) + " delle responsabilità");
            CelleTabellaGenerale[0] = rc.Argomento[I];
            // A topic shared by both parties gets an X in both columns; with the default list
            // "Combinazioni di carico" has one under Progettista only.
            CelleTabellaGenerale[1] = rc.Committente[I] ? "X" : "";
            CelleTabellaGenerale[2] = rc.Progettista[I] ? "X" : "";
            v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
        }
    }
    v::Rtf_ChiudiTabella();
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    v::StampaCr3(r.Loc.Comune + ", li " + DataBreve(r.Imp.Data));
    RigaVuotaGenerale(pre);
    // This alignment is for the "Firme" box alone and is put back to 0 right after it.
    v::StampaAlign = 2;
    Riquadro(11.5f, 0, 17.5f, 0.5f, "Firme");
    v::StampaAlign = 0;
    for (int k = 0; k < 4; ++k)
        RigaVuotaGenerale(pre);
    // Set before the two signature boxes, whose texts contain a tab ahead of the colon.
    v::Rtf_AggiungiTab(0.02f, 0);
    Riquadro(11.5f, 0, 17.5f, 0.5f, "Il Committente\t: __________________");
    for (int k = 0; k < 8; ++k)
        RigaVuotaGenerale(pre);
    Riquadro(11.5f, 0, 17.5f, 0.5f, "Il Progettista\t: __________________");
}

// Returns false, with nothing printed, when the document cannot be opened, and true once it has
// been printed and closed. Errors raised while printing reach the caller as exceptions.
bool ScriviDichiarazioneResponsabilita(const TContestoStampa& c, const std::filesystem::path& file)
{
    if (!v::Rtf_OpenDoc(file.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1, std::string(13, ' '), false,
                        false))
        return false;
    try {
        StampaDichiarazioneResponsabilita(c);
    } catch (...) {
        // The document is closed on this path too, or a list that is too short would leave it
        // open; the error then goes on to the caller unchanged.
        v::Rtf_CloseDoc(false, false, nullptr, true);
        throw;
    }
    v::Rtf_CloseDoc(false, false, nullptr, true);
    return true;
}

} // namespace ovrum
