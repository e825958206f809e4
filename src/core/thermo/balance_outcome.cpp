#include "core/thermo/balance_outcome.h"

namespace rooftop {

Message notConvergedMessage() {
    return {MessageIcon::Error,
            "Calcolo non convergente: nessun punto di funzionamento della macchina con questi "
            "dati. Modificare le condizioni di progetto."};
}

} // namespace rooftop
