#pragma once

// Registers the contract negotiation, arbitration and qualifying-offer windows.
void RegisterNegotiationScreens();
