// Records of plinths and piles: the pile fields of the seismic report block
// and the texts of the plinth and pile outcome codes.
#include "checks/generation/Plinti_StruttureDati.h"

#include <cstdio>
#include <map>

namespace checks {

TEsportazionePalo LeggiEsportazionePalo(const TEff_Inerziale_Cinem_Out& r)
{
    TEsportazionePalo e;
    e.SisTPPalo = r.PaloInteri[0];
    e.SisTSPalo = r.PaloInteri[1];
    e.SisNSPalo = r.PaloInteri[2];
    float* v[] = {&e.SisCUBPalo, &e.SisCUSPalo, &e.SisQBPalo, &e.SisQSCPalo, &e.SisQSTPalo,
                  &e.SisCSI_MIDPalo, &e.SisCSI_MINPalo, &e.SisQTRPalo, &e.SisKwHPalo};
    for (std::size_t i = 0; i < 9; ++i)
        *v[i] = r.PaloReali[i];
    return e;
}

void ScriviEsportazionePalo(const TEsportazionePalo& e, TEff_Inerziale_Cinem_Out& r)
{
    r.PaloInteri = {e.SisTPPalo, e.SisTSPalo, e.SisNSPalo};
    r.PaloReali = {e.SisCUBPalo, e.SisCUSPalo, e.SisQBPalo, e.SisQSCPalo, e.SisQSTPalo,
                   e.SisCSI_MIDPalo, e.SisCSI_MINPalo, e.SisQTRPalo, e.SisKwHPalo};
}

namespace {

const std::map<int, const char*>& TestiErroriPlinto()
{
    static const std::map<int, const char*> testi = {
        {0, "Verificato"},
        {1, "Non Verificato"},
        {2, "Dimensione pilastro non compatibile con la tipologia di plinto assegnata"},
        {13, "Le dimensioni del plinto non sono sufficenti per l'equilibrio"},
        {14, "Le dimensioni del plinto non sono sufficienti per l'equilibrio"},
        {15, "Aumentare le dimensioni del plinto"},
        {16, "Aumentare le dimensioni del plinto"},
        {17, "La dimensione pilastro è superiore alle dimensioni del bicchiere per la tipologia di plinto assegnata"},
        {18, "Aumentare il diametro dei pali"},
        {19, "Aumentare le dimensioni del plinto, verifica a flessione non sodisfatta"},
        {38, "Dimensione plinto non compatibile con le dimensioni del bicchiere assegnata"},
        {48, "Le dimensioni del plinto non sono sufficenti per l'equilibrio, per le condizioni Rare"},
        {3, "La pressione esercitata sul terreno supera quella ammissibile del terreno stesso!\rBisogna aumentare la geometria del plinto!"},
        {20, "Verifica a slittamento non soddisfatta!\rAumentare le dimensioni del plinto"},
        {21, "Verifica a rottura generale non soddisfatta, coefficiente di sicurezza < 2!\rAumentare le dimensioni del plinto"},
        {131, "Verifica a rottura generale non soddisfatta, coefficiente di sicurezza < 1!\rAumentare le dimensioni del plinto."},
        {132, "Verifica a rottura generale non soddisfatta, coefficiente di sicurezza < 3!\rAumentare le dimensioni del plinto."},
        {133, "Verifica a rottura generale a breve termine non soddisfatta, coefficiente di sicurezza < 2!"},
        {134, "Verifica a rottura generale a lungo termine non soddisfatta, coefficiente di sicurezza < 2!"},
        {135, "Verifica a slittamento a breve termine non soddisfatta!"},
        {136, "Verifica a slittamento a lungo termine non soddisfatta!"},
        {137, "Verifica a rottura generale a breve termine non soddisfatta!"},
        {138, "Verifica a rottura generale a lungo termine non soddisfatta!"},
        {169, "Verifica a rottura generale a breve termine SLD non soddisfatta !"},
        {170, "Verifica a rottura generale a lungo termine SLD non soddisfatta!"},
        {12, "La percentuale di acciaio supera il 6% della sezione di calcestruzzo."},
        {29, "Calcolazione sospesa!\rAumentare le dimensioni del plinto."},
        {49, "Armatura eccessiva"},
        {50, "Armatura eccessiva!\rAumentare l'altezza del plinto oppure il diametro dei pali."},
        {51, "Calcolazione sospesa!\rLa sezione di calcestruzzo è insufficiente."},
        {52, "Taglio di calcolo eccessivo,variare le dimensioni del plinto"},
        {53, "Armatura necessaria eccessiva, variare le dimensioni del plinto"},
        {33, "La verifica a taglio non risulta soddisfatta!"},
        {141, "La verifica a taglio per le combinazioni di danno non risulta soddisfatta!"},
        {140, "Aumentare le dimensioni del plinto, verifica a flessione per le combinazioni di danno non sodisfatta"},
        {22, "La verifica delle tensioni in esercizio per le combinazioni Rare ha avuto esito negativo!"},
        {23, "La verifica delle tensioni in esercizio per le combinazioni Frequenti ha avuto esito negativo!"},
        {24, "La verifica delle tensioni in esercizio per le combinazioni Quasi Permanenti ha avuto esito negativo!"},
        {25, "La verifica a fessurazione per le combinazioni Rare ha avuto esito negativo!"},
        {26, "La verifica a fessurazione per le combinazioni Frequenti ha avuto esito negativo!"},
        {27, "La verifica a fessurazione per le combinazioni Quasi Permanenti ha avuto esito negativoa!"},
        {4, "La profondità di penetrazione del pilastro nel bicchiere deve essere almeno 1.2 volte la dimensione minore del pilastro.\rBisogna aumentare l'altezza del bicchiere."},
        {5, "La profondità di penetrazione del pilastro nel bicchiere deve essere almeno 2 volte la dimensione minore del pilastro.\rBisogna aumentare l'altezza del bicchiere."},
        {6, "La profondità di penetrazione del pilastro nel bicchiere deve essere almeno %1.1f volte la dimensione minore del pilastro.\rBisogna aumentare l'altezza del bicchiere."},
        {7, "Armatura orizzontale bicchiere eccessiva, aumentare l'altezza del bicchiere."},
        {8, "Armatura verticale  bicchiere eccessiva, aumentare le dimensioni del bicchiere."},
        {9, "La profondità di penetrazione del pilastro nel bicchiere deve essere almeno 1.7 volte la dimensione minore del pilastro.\rBisogna aumentare l'altezza del bicchiere."},
        {10, "La profondità di penetrazione del pilastro nel bicchiere deve essere almeno 2.8 volte la dimensione minore del pilastro.\rBisogna aumentare l'altezza del bicchiere."},
        {11, "La profondità di penetrazione del pilastro nel bicchiere deve essere almeno %1.1f volte la dimensione minore del pilastro.\rBisogna aumentare l'altezza del bicchiere."},
        {28, "Calcolo sospeso!\rAumentare lo spessore del bicchiere!"},
        {30, "La verifica delle tensioni in esercizio per le combinazioni Rare ha avuto esito negativo, per il bicchiere"},
        {31, "La verifica a fessurazione per le combinazioni Rare ha avuto esito negativo, per il bicchiere"},
        {32, "Aumentare lo spessore del bicchiere!"},
        {34, "La verifica delle tensioni in esercizio per le combinazioni Frequenti ha avuto esito negativo, per il bicchiere"},
        {35, "La verifica a fessurazione per le combinazioni Frequenti ha avuto esito negativo, per il bicchiere"},
        {36, "La verifica delle tensioni in esercizio per le combinazioni Quasi Permanenti ha avuto esito negativo, per il bicchiere"},
        {37, "La verifica a fessurazione per le combinazioni Quasi Permanenti ha avuto esito negativo, per il bicchiere"},
        {39, "La verifica a carico ultimo del palo ha avuto esito negativo, coefficente di sicurezza < 1.7!"},
        {40, "La verifica a carico ultimo trasversale del palo ha avuto esito negativo!"},
        {41, "La verifica a carico critico del palo ha avuto esito negativo!"},
        {42, "La verifica a presso-flessione del palo ha avuto esito negativo!"},
        {43, "La verifica delle tensioni in esercizio del palo per le combinazioni Rare ha avuto esito negativo!"},
        {44, "La verifica delle tensioni in esercizio del palo per le combinazioni Frequenti ha avuto esito negativo!"},
        {45, "La verifica delle tensioni in esercizio del palo per le combinazioni Quasi Permanenti ha avuto esito negativo!"},
        {46, "La verifica a taglio del palo ha avuto esito negativo"},
        {47, "La stratigrafia assegnata non è corretta"},
        {54, "La verifica a carico ultimo del palo ha avuto esito negativo, coefficente di sicurezza < 2.5!"},
        {130, "La verifica a carico ultimo verticale del palo ha avuto esito negativo."},
        {143, "La verifica a presso-flessione del palo per le combinazioni di danno ha avuto esito negativo!"},
        {144, "La verifica a taglio del palo per le combinazioni di danno ha avuto esito negativo!"},
        {145, "La verifica a pressoflessione del palo ha avuto esito negativo!"},
        {146, "La verifica a pressoflessione del palo per le combinazioni di danno ha avuto esito negativo!"},
        {147, "La verifica a taglio del palo soddifatta con un passo armatura inferiore al valore minimo di progetto!"},
        {171, "La verifica a carico ultimo verticale SLD palo ha avuto esito negativo."},
        {180, "La verifica a carico assiale SLV ha avuto esito negativo (Punto 7.2.5)"},
        {181, "La verifica a carico assiale SLD ha avuto esito negativo (Punto 7.2.5)"},
        {190, "Verifica a punzonamento del plinto non soddisfatta!"},
        {191, "Verifica a schiacciamento fond. non soddisfatta"},
        {192, "Pressione agente allo SLD eccessiva."},
        {193, "Verifica dello spostamento residuo SLD non superata."},
        {160, "Verifica pressoflessione del micropalo non soddisfatta!"},
        {161, "Verifica a taglio del micropalo non soddisfatta!"},
        {162, "Verifica pressoflessione del micropalo non soddisfatta per la combinazione rara!"},
        {163, "Verifica pressoflessione del micropalo non soddisfatta per la combinazione caratteristica!"},
        {164, "Verifica pressoflessione del micropalo non soddisfatta per la combinazione frequente!"},
        {165, "Verifica pressoflessione del micropalo non soddisfatta per la combinazione quasi permanente!"},
        {166, "Verifica pressoflessione del micropalo non soddisfatta  per le combinazioni di danno!"},
        {167, "Verifica a taglio del micropalo non soddisfatta per le combinazioni di danno!"},
        {168, "Spessore camicia maggiore al valore massimo di progetto!"},
        {150, "Verifica cedimenti non superata! Coefficiente di sicurezza pari a "},
        {151, "Verifica cedimenti non superata per la combinazione rara! Coefficiente di sicurezza pari a "},
        {152, "Verifica cedimenti non superata per la combinazione caratteristica! Coefficiente di sicurezza pari a "},
        {153, "Verifica cedimenti non superata per la combinazione frequente! Coefficiente di sicurezza pari a "},
        {154, "Verifica cedimenti non superata per la combinazione quasi permanente! Coefficiente di sicurezza pari a "},
        {100, "Verifica non eseguita."},
        {101, "Verifica a flessione non eseguita."},
        {102, "Verifica  a taglio non eseguita."},
        {103, "Verifica  a carico limite non eseguita."},
        {104, "Verifica  a slittamento non eseguita."},
        {105, "Verifica  delle tensioni per le combinazioni rare non eseguita."},
        {106, "Verifica  delle tensioni per le combinazioni frequenti non eseguita."},
        {107, "Verifica  delle tensioni per le combinazioni quasi mermanenti non eseguita."},
        {108, "Verifica  a fessurazione per le combinazioni rare non eseguita."},
        {109, "Verifica  a fessurazione per le combinazioni frequenti non eseguita."},
        {110, "Verifica  a fessurazione per le combinazioni quasi permanenti non eseguita."},
        {112, "Verifica  di resistenza per il bicchiere non eseguita."},
        {113, "Verifica  delle tensioni per le combinazioni rare per il bicchiere non eseguita."},
        {114, "Verifica  delle tensioni per le combinazioni frequenti per il bicchiere non eseguita."},
        {115, "Verifica  delle tensioni per le combinazioni quasi permanenti per il bicchiere non eseguita."},
        {116, "Verifica  a fessurazione per le combinazioni rare per il bicchiere non eseguita."},
        {117, "Verifica  a fessurazione per le combinazioni frequenti per il bicchiere non eseguita."},
        {118, "Verifica  a fessurazione per le combinazioni quasi permanenti per il bicchiere non eseguita."},
        {119, "Verifica  a carico limite  a breve termine non eseguita."},
        {120, "Verifica  a carico limite  a lungo termine non eseguita."},
        {121, "Verifica  a slittamento a breve termine non eseguita."},
        {122, "Verifica  a slittamento a lungo termine non eseguita."},
    };
    return testi;
}

// A number with the given decimals and a comma as the decimal separator.
std::string PlintiNumeroVirgola(double x, int decimali)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimali, x);
    std::string s = buf;
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

} // namespace

std::string IdentificaErrorePlinto(uint8_t codice, double coeffSicCedimenti, double eSuDBicchiere)
{
    const auto& t = TestiErroriPlinto();
    const auto it = t.find(codice);
    if (it == t.end())
        return {};
    std::string s = it->second;
    if (codice == 6 || codice == 11) {
        double f = 1.2 + 0.8 * (eSuDBicchiere - 0.15) / 1.85;
        if (codice == 11)
            f *= 1.4;
        const auto p = s.find("%1.1f");
        if (p != std::string::npos)
            s.replace(p, 6, PlintiNumeroVirgola(f, 1));
    } else if (codice >= 150 && codice <= 154) {
        s += PlintiNumeroVirgola(coeffSicCedimenti, 2);
    }
    return s;
}

uint8_t CodicePortanzaPlintoDiretto(uint8_t esito, double cs, uint8_t codiceTermine)
{
    if (esito == 0 && cs >= 1)
        return 0;
    // A capacity worked out and short of the load is the term's failure;
    // any other outcome is the reason no capacity could be judged, which
    // the reader must see rather than a generic failure of the term.
    if (esito != 0 && esito != Codice(TEsitoGeotecnico::PortanzaInsufficiente))
        return esito;
    return codiceTermine;
}

std::string MotivoPortanzaPlinto(uint8_t codice)
{
    std::string t;
    if (codice == 0)
        return t;
    if (codice <= Codice(TEsitoGeotecnico::SpostamentoResiduoSLD))
        IdentificaErroreGeotecnico(codice, 0, t);
    else
        t = IdentificaErrorePlinto(codice);
    return t;
}

int TipoPlintoDaNumeroPali(int numPali)
{
    static constexpr int tipi[] = {0, 1, 2, 3, 5, 6, 9, 10};
    return numPali >= 1 && numPali <= 7 ? tipi[numPali] : 0;
}

} // namespace checks
