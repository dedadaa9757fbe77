/*
 * Runs the step's chord-rotation checks on members and then on walls, merging both outcomes into
 * one count, and turns the tally of left-out elements into an Italian message that is empty when
 * there are none.
 */
#include "calcrun/pga/UPassoPGA_SLD.h"

#include <string>
#include <vector>

#include "platform/vantor/Errori.h"

namespace calcrun {

TConteggioRotazioniSLDPGA VerificheRotazioneSLDElementi(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                        int codice, double lamda, bool saltaTrovati,
                                                        corlin::TPGA_UscitaElementi* uscita)
{
    // Any other limit state is refused before either check runs, so no partial count comes back.
    if (codice != SpostamentiPGA_SLD && codice != SpostamentiPGA_SLO)
        throw vantor::ERangeError("stato limite della verifica di rotazione " + std::to_string(codice));
    TConteggioRotazioniSLDPGA r;
    r.MembriFalliti =
        VerificaRotazioniSLDPGA(m, lin, codice, lamda, saltaTrovati, uscita, &r.Esclusi, &r.MembriControllati);
    r.Pareti = VerificaRotazioniSLDParetiPGA(m, lin, codice, lamda, saltaTrovati, uscita);
    // The first call filled `Esclusi` with the members' exclusions only. `Pareti` keeps its own
    // tally, so adding it to `Esclusi` again would count the walls twice.
    r.Esclusi += r.Pareti.Esclusi;
    // Excluded elements are not failures: 2 failed members, 1 failed wall piece and 4 exclusions
    // give 3.
    r.Errori = r.MembriFalliti + r.Pareti.Errori;
    return r;
}

std::string TestoEsclusiRotazioneSLD(int codice, const TEsclusiRotazioneSLD& e)
{
    std::vector<std::string> voci;
    const auto voce = [&](int n, const char* uno, const char* molti) {
        // A zero count adds no entry, which lets the empty list below mean nothing was excluded.
        if (n > 0)
            voci.push_back(std::to_string(n) + " " + (n == 1 ? uno : molti));
    };
    voce(e.NonCA, "elemento non in calcestruzzo armato", "elementi non in calcestruzzo armato");
    voce(e.SezioneComposta, "pilastro a sezione composta", "pilastri a sezione composta");
    voce(e.PareteTipoProgetto, "parete del tipo di progetto", "pareti del tipo di progetto");
    if (voci.empty())
        return {};
    // One element alone agrees with its own noun.
    const char* participio = e.Totale() > 1              ? "non verificati"
                             : e.PareteTipoProgetto == 1 ? "non verificata"
                                                         : "non verificato";
    // Every code other than SLO is labelled SLD; unlike the checks above, nothing is thrown here.
    std::string t = std::string("Rotazioni di corda ") + (codice == SpostamentiPGA_SLO ? "SLO" : "SLD") + ": " +
                    participio + " ";
    for (std::size_t i = 0; i < voci.size(); ++i)
        t += (i > 0 ? ", " : "") + voci[i];
    return t + " (nessuna verifica della rotazione allo snervamento per questi elementi)";
}

} // namespace calcrun
