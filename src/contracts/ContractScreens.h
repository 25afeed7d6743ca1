#pragma once

// Registers the contract list, the expiring contracts, the finances and the two end-of-season
// money screens.
void RegisterContractScreens();
