#pragma once

/// What the session keeps of the market, the goods' queries and the warehouse.
struct MarketSession {};
